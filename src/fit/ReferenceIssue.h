// Why a reference measurement, its activities or a change of the stored
// references is refused, with the text the command line prints (in the
// batch messages' language) and the one the window shows (in the user
// interface's language).
#pragma once

#include <string>

enum class ReferenceProblem {
    None,
    NotAnActivityField, // subject: the field
    UnknownNuclide, // subject: the name
    NuclideTwice, // subject: the nuclide
    ActivityNotAboveZero, // subject: the nuclide
    UncertaintyOutsideRange, // subject: the nuclide
    NoBackground,
    NoActivities,
    GeometryWithControl,
    CertificateDateForm, // subject: the date as given
    NoMeasurementDate,
    CertifiedAfterMeasurement, // subject: the certificate date
    DefinitionsDamaged,
    CannotCopy, // subject: the references folder; reason: the system's
    CannotWrite,
    NotStored, // subject: the stored name asked for
};

struct ReferenceIssue {
    ReferenceProblem problem = ReferenceProblem::None;
    std::string subject; // UTF-8
    std::string reason; // the system's reason, ASCII or the locale's text

    explicit operator bool() const { return problem != ReferenceProblem::None; }
};

// The command line's text (UTF-8) as BatchText gives it, e.g. "the file has
// no background spectrum".
std::string CommandLineText(const ReferenceIssue& issue);

// The window's text (CP932, see Translated), e.g. "BGスペクトルがありません。".
std::string WindowText(const ReferenceIssue& issue);
