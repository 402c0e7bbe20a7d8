// The coverage factor of the decision threshold and the detection limit:
// k(1 - alpha) = k(1 - beta) = 1.645, error probabilities of 5 % each.
#pragma once

constexpr double kCoverageFactor = 1.645;
