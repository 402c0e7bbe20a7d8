/*
 * Builds channel edges from channel centres and redistributes counts between two grids. Each
 * target channel receives the difference of the cumulative counts at its two edges, so
 * neighbouring channels share an edge value and no count is lost or doubled between them.
 */
#include "fit/ChannelRebin.h"

#include <algorithm>
#include <cstddef>

std::vector<double> ChannelEdges(const std::vector<double>& energies)
{
    const std::size_t n = energies.size();
    if (n < 2)
        return {};
    std::vector<double> edges(n + 1);
    for (std::size_t c = 1; c < n; ++c)
        edges[c] = (energies[c - 1] + energies[c]) / 2;
    // Centres 10, 12 and 16 give the edges 9, 11, 14 and 18.
    edges[0] = energies[0] - (energies[1] - energies[0]) / 2;
    edges[n] = energies[n - 1] + (energies[n - 1] - energies[n - 2]) / 2;
    return edges;
}

std::vector<double> Rebin(const std::vector<double>& sourceEdges, const std::vector<double>& counts,
    double gain, const std::vector<double>& targetEdges)
{
    std::vector<double> cumulative(sourceEdges.size(), 0.0);
    for (std::size_t c = 0; c + 1 < sourceEdges.size() && c < counts.size(); ++c)
        cumulative[c + 1] = cumulative[c] + counts[c];

    // Cumulative counts below energy e of the stretched source grid; both
    // edge lists increase, so one cursor walks the source once.
    std::size_t cursor = 0;
    auto below = [&](double e) {
        // Dividing the target energy by the gain replaces stretching the source edges: with gain
        // 1.02, energy 102 is looked up at 100. The gain must be above 0.
        const double x = e / gain;
        if (sourceEdges.empty() || x <= sourceEdges.front())
            return 0.0;
        if (x >= sourceEdges.back())
            return cumulative.back();
        // The returns above leave x strictly inside the grid, so cursor + 1 is a valid edge below.
        // With edges 0, 10, 20 and counts 4, 6, x = 15 gives 4 + 0.5 * 6 = 7.
        while (cursor + 1 < sourceEdges.size() && sourceEdges[cursor + 1] <= x)
            ++cursor;
        while (cursor > 0 && sourceEdges[cursor] > x)
            --cursor;
        const double width = sourceEdges[cursor + 1] - sourceEdges[cursor];
        const double fraction = width > 0 ? (x - sourceEdges[cursor]) / width : 0;
        return cumulative[cursor] + fraction * (cumulative[cursor + 1] - cumulative[cursor]);
    };

    std::vector<double> rebinned(targetEdges.empty() ? 0 : targetEdges.size() - 1);
    double previous = targetEdges.empty() ? 0 : below(targetEdges[0]);
    for (std::size_t c = 0; c < rebinned.size(); ++c) {
        const double next = below(targetEdges[c + 1]);
        rebinned[c] = next - previous;
        previous = next;
    }
    return rebinned;
}
