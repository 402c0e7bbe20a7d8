// Pieces that every reader builds its spectra from.
#pragma once

#include "measurement/Measurement.h"

#include <cstddef>
#include <vector>

inline constexpr std::size_t kMaxChannels = 65536;

// 1 ... 65,536 channels.
bool ChannelCountFits(std::size_t channels);

// Polynomial coefficients from the constant term up as a calibration of at
// most third order: zero terms above the highest non-zero one are dropped.
// false when a term above the third order is not zero.
bool PolynomialCalibration(const std::vector<double>& coefficients, EnergyCalibration& calibration);

// true when every channel's energy is a finite number (a calibration of
// huge terms can overflow at the upper channels).
bool EnergiesFinite(const EnergyCalibration& calibration, std::size_t channels);
