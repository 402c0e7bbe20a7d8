// Moving counts from one channel grid to another by linear interpolation of
// the cumulative counts: counts are kept, and a grid stretched by a gain
// factor moves a peak without smearing it more than one channel's width.
#pragma once

#include <vector>

// The edges of channels whose centres lie at energies (keV, increasing):
// midway between neighbours, the outer ones half a neighbour's width out.
// energies.size() + 1 edges; empty for fewer than two channels.
std::vector<double> ChannelEdges(const std::vector<double>& energies);

// The counts of channels with edges sourceEdges, their energy axis
// multiplied by gain, on channels with edges targetEdges. Counts beyond the
// source grid are 0.
std::vector<double> Rebin(const std::vector<double>& sourceEdges, const std::vector<double>& counts,
    double gain, const std::vector<double>& targetEdges);
