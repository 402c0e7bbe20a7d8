#!/usr/bin/env python3
"""Writes two made-up food measurements in the device's .ats format.

Usage: make_samples.py OUTPUT_FOLDER

The files are Shift-JIS text with CRLF line ends, as the device writes them:
header lines, then blocks of 512 numbers for the energy calibration, the
background spectrum, the measured spectrum and the two (all-zero) efficiency
blocks. Both spectra are a falling continuum with the natural background
lines (40K, the radium and thorium daughters); the samples add caesium
(137Cs at 662 keV, 134Cs at 605 and 796 keV) and potassium. Counts carry
Poisson noise from a fixed seed, so every run writes the same bytes.
"""

import math
import pathlib
import random
import sys

CHANNELS = 512

# Energy of channel k in keV: 0 .. 3577 keV in steps of 7 keV. The viewer
# spreads each channel over the whole keV of its width (a 6.9 keV step covers
# 6 keV), so only whole-keV steps put the peaks under their markers.
def channel_energy(k):
    return 7.0 * k

# Full width at half maximum of a scintillator line, 7.5 % at 662 keV.
def fwhm(energy):
    return 0.075 * 662.0 * math.sqrt(energy / 662.0)

# Natural background lines: energy (keV) and counts per second in the peak.
BACKGROUND_LINES = [
    (239.0, 0.30),   # 212Pb
    (352.0, 0.35),   # 214Pb
    (583.0, 0.20),   # 208Tl
    (609.0, 0.45),   # 214Bi
    (911.0, 0.15),   # 228Ac
    (1120.0, 0.10),  # 214Bi
    (1460.0, 0.55),  # 40K
    (1764.0, 0.12),  # 214Bi
    (2614.0, 0.10),  # 208Tl
]

BACKGROUND_TIME = 7200


def continuum_rate(energy, scale):
    """Counts per second per keV of the smooth part of a spectrum."""
    return scale * (0.060 * math.exp(-energy / 180.0) + 0.004 * math.exp(-energy / 900.0))


def compton_rate(line_energy, rate, energy):
    """A flat Compton shelf below the edge of one line, with a soft edge."""
    gamma = line_energy / 511.0
    edge = line_energy * 2.0 * gamma / (1.0 + 2.0 * gamma)
    return 1.4 * rate / edge / (1.0 + math.exp((energy - edge) / 15.0))


def expected_rates(lines, continuum_scale):
    """Counts per second in each channel."""
    rates = []
    for k in range(CHANNELS):
        low = channel_energy(k - 0.5) if k > 0 else 0.0
        high = channel_energy(k + 0.5)
        centre = channel_energy(k)
        width = high - low
        rate = continuum_rate(centre, continuum_scale) * width
        for line_energy, line_rate in lines:
            rate += compton_rate(line_energy, line_rate, centre) * width
            sigma = fwhm(line_energy) / 2.355
            rate += line_rate * (_normal_cdf((high - line_energy) / sigma) - _normal_cdf((low - line_energy) / sigma))
        rates.append(rate)
    return rates


def _normal_cdf(x):
    return 0.5 * (1.0 + math.erf(x / math.sqrt(2.0)))


def poisson(rng, mean):
    if mean < 30.0:
        # Counting uniform draws until their product falls below e^-mean.
        limit = math.exp(-mean)
        count, product = 0, rng.random()
        while product > limit:
            count += 1
            product *= rng.random()
        return count
    return max(0, round(rng.gauss(mean, math.sqrt(mean))))


def counts(rng, rates, seconds):
    return [poisson(rng, rate * seconds) for rate in rates]


def write_measurement(path, header, calibration, background, spectrum):
    lines = [
        "ATOMTEXSPECTRUM = " + header["id"],
        "DATE = " + header["date"],
        "REMARK = " + header["remark"],
        "DU_TYPE = BDKG-11",
        "TIME = %d" % header["time"],
        "BGNDTIME = %d" % BACKGROUND_TIME,
        "GEOMETRY = %d" % header["geometry"],
        "SERIAL = 21573",
        "WEIGHT = %.2f" % header["weight"],
        "DOSERATE = %.3f" % header["doserate"],
        "TEMPERATURE = %.1f" % header["temperature"],
        "ECALIBRATION = %d" % CHANNELS,
    ]
    lines += ["%.2f" % value for value in calibration]
    lines.append("BGNDSPECTR = ")
    lines += ["%d" % value for value in background]
    lines.append("SPECTR = ")
    lines += ["%d" % value for value in spectrum]
    for block in ("EFFCALIBRATION = ", "RCALIBRATION = "):
        lines.append(block)
        lines += ["0.000000"] * CHANNELS
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


SAMPLES = [
    {
        "name": "sample_rice_3600s.ats",
        "id": "AT1320A-21573-0117",
        "date": "2012/10/03 09:41:27",
        "remark": "玄米（試料No.17）　精米前",
        "time": 3600,
        "geometry": 0,
        "weight": 853.40,
        "doserate": 0.071,
        "temperature": 22.4,
        # Extra lines of the sample: caesium and the rice's own potassium.
        "lines": [(569.0, 0.05), (605.0, 0.36), (662.0, 0.85), (796.0, 0.31), (802.0, 0.03), (1365.0, 0.01),
                  (1460.0, 0.40)],
        "seed": 117,
    },
    {
        "name": "sample_mushroom_1800s.ats",
        "id": "AT1320A-21573-0118",
        "date": "2012/10/03 11:05:52",
        "remark": "乾しいたけ（試料No.18）",
        "time": 1800,
        "geometry": 1,
        "weight": 402.75,
        "doserate": 0.074,
        "temperature": 23.1,
        "lines": [(569.0, 0.12), (605.0, 0.80), (662.0, 2.10), (796.0, 0.70), (802.0, 0.07), (1365.0, 0.03),
                  (1460.0, 0.25)],
        "seed": 118,
    },
]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_samples.py OUTPUT_FOLDER")
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    calibration = [channel_energy(k) for k in range(CHANNELS)]
    background_rates = expected_rates(BACKGROUND_LINES, 1.0)
    for sample in SAMPLES:
        rng = random.Random(sample["seed"])
        # The container and the sample shield part of the room's background.
        sample_rates = expected_rates(BACKGROUND_LINES + sample["lines"], 0.95)
        background = counts(rng, background_rates, BACKGROUND_TIME)
        spectrum = counts(rng, sample_rates, sample["time"])
        path = folder / sample["name"]
        write_measurement(path, sample, calibration, background, spectrum)
        print(path)


if __name__ == "__main__":
    main()
