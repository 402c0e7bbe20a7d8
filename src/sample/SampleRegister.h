// "SampleRegister.csv" in the work folder: the sample details entered for
// measurements, one row per measurement file keyed by the SHA-256 of its
// bytes. UTF-8 CSV with the header
//   sha256,sample_id,name,geometry,weight_g,sampled,customer,remark
// where an empty cell means "the file's own value".
#pragma once

#include "sample/SampleEntry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kSampleRegisterName[] = "SampleRegister.csv";
inline constexpr char kSampleRegisterHeader[]
    = "sha256,sample_id,name,geometry,weight_g,sampled,customer,remark";
// A register grows with every sample a lab measures; this is the most read.
inline constexpr std::size_t kSampleRegisterLimit = 8 * 1024 * 1024;

struct RegisteredSample {
    std::string sha256;
    SampleEntry entry;
};

struct SampleRegister {
    std::vector<RegisteredSample> samples; // in the file's order

    // The row of the file with that digest; nullptr when there is none.
    const SampleEntry* Find(const std::string& sha256) const;
    // Replaces the row of sha256, or adds it at the end; an empty entry
    // removes the row.
    void Put(const std::string& sha256, const SampleEntry& entry);
};

// The register's text. false with "N行目：why" ("line N: why" in English;
// UTF-8 in the user interface's language, as every error here) for a header
// other than the one above, a row of another width, a digest that is not 64
// lowercase hexadecimal digits or one given twice, or a bad weight or date.
bool ParseSampleRegister(std::string_view text, SampleRegister& sampleRegister, std::string& error);
std::string SampleRegisterText(const SampleRegister& sampleRegister);

enum class RegisterState { Missing, Read, Damaged };

// Reads workFolder's register (workFolder ends with a separator); a missing
// one, or none for want of a work folder (empty), is an empty register. Damaged: error says why.
RegisterState ReadSampleRegister(
    const std::string& workFolder, SampleRegister& sampleRegister, std::string& error);

// Puts entry under sha256 into workFolder's register and saves it through a
// safe replace, under a lock so that two programs saving at once both keep
// their rows. false with error when there is no work folder, when the
// register is damaged (it is then left as it is) or cannot be locked or
// written.
bool SaveSampleEntry(
    const std::string& workFolder, const std::string& sha256, const SampleEntry& entry, std::string& error);
