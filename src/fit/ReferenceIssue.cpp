/*
 * Turns a ReferenceIssue into a sentence, once for the command line in UTF-8 and once for the
 * window in CP932. Both functions switch over the same problems and fill the subject, and for a
 * failed copy the system's reason, into a text chosen by the problem. The strings of an issue
 * arrive in different encodings, so each function converts what it needs before filling it in. A
 * new problem needs a case in both, or its text comes out empty.
 */
#include "fit/ReferenceIssue.h"

#include "app/BatchMessages.h"
#include "app/LocaleText.h"
#include "fit/ReferenceDefFile.h"
#include "measurement/TextEncoding.h"
#include "translation/FillIn.h"
#include "translation/TextLookup.h"

std::string CommandLineText(const ReferenceIssue& issue)
{
    const std::string& s = issue.subject;
    using M = BatchMessage;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a forgotten problem.
    switch (issue.problem) {
    case ReferenceProblem::None:
        return {};
    case ReferenceProblem::NotAnActivityField:
        return BatchText(M::ActivityFieldForm, { s });
    case ReferenceProblem::UnknownNuclide:
        return BatchText(M::UnknownNuclide, { s });
    case ReferenceProblem::NuclideTwice:
        return BatchText(M::NuclideTwice, { s });
    case ReferenceProblem::ActivityNotAboveZero:
        return BatchText(M::ActivityNotPositive, { s });
    case ReferenceProblem::UncertaintyOutsideRange:
        return BatchText(M::UncertaintyOutOfRange, { s });
    case ReferenceProblem::NoBackground:
        return BatchText(M::NoBackground);
    case ReferenceProblem::NoActivities:
        return BatchText(M::NoActivities);
    case ReferenceProblem::GeometryWithControl:
        return BatchText(M::GeometryWithControl);
    case ReferenceProblem::CertificateDateForm:
        return BatchText(M::CertifiedNotADate, { s });
    case ReferenceProblem::NoMeasurementDate:
        return BatchText(M::NoReadableDate);
    case ReferenceProblem::CertifiedAfterMeasurement:
        return BatchText(M::CertifiedAfterStart, { s });
    case ReferenceProblem::DefinitionsDamaged:
        // The file name comes from the constant, not from the subject, which is left empty for
        // this problem.
        return BatchText(M::DamagedFixFirst, { kReferenceDefFileName });
    case ReferenceProblem::CannotCopy:
        // The subject is UTF-8 already, but the reason may be in the locale's encoding; joining it
        // unconverted could give text that is not valid UTF-8.
        return BatchText(M::CannotCopyInto, { s, LocaleTextToUtf8(issue.reason) });
    case ReferenceProblem::CannotWrite:
        return BatchText(M::CannotWrite, { kReferenceDefFileName });
    case ReferenceProblem::NotStored:
        return BatchText(M::NoSuchReference, { s });
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

namespace {

// Translated under "ReferenceIssue".
std::string Filled(const char* text, std::initializer_list<std::string_view> parts)
{
    // The context here must be the one given in each QT_TRANSLATE_NOOP below. That macro merely
    // marks the literal for Qt's extraction tool and leaves it unchanged; the lookup happens in
    // this call, at run time.
    return FillIn(Translated("ReferenceIssue", text), parts);
}

} // namespace

std::string WindowText(const ReferenceIssue& issue)
{
    // Converted once for all cases, because the texts it is filled into are CP932.
    const std::string s = Utf8ToCP932(issue.subject);
    switch (issue.problem) {
    case ReferenceProblem::None:
        return {};
    case ReferenceProblem::NotAnActivityField:
        return Filled(QT_TRANSLATE_NOOP(
                          "ReferenceIssue", "「%s」が「核種=放射能:相対標準不確かさ」の形ではありません。"),
            { s });
    case ReferenceProblem::UnknownNuclide:
        // The list of nuclides is part of the translated text and does not follow the code: a
        // change to the nuclides the fit knows has to be made here and in the translations.
        return Filled(QT_TRANSLATE_NOOP("ReferenceIssue",
                          "核種「%s」は扱えません (131I, 134Cs, 137Cs, 40K, 226Ra, 232Th のみ)。"),
            { s });
    case ReferenceProblem::NuclideTwice:
        return Filled(QT_TRANSLATE_NOOP("ReferenceIssue", "%s が二度あります。"), { s });
    case ReferenceProblem::ActivityNotAboveZero:
        return Filled(
            QT_TRANSLATE_NOOP("ReferenceIssue", "%s の放射能が 0 より大きい数ではありません。"), { s });
    case ReferenceProblem::UncertaintyOutsideRange:
        // The range in words matches the test in ParseReferenceActivity: 0 is accepted, 1 is not.
        return Filled(
            QT_TRANSLATE_NOOP("ReferenceIssue", "%s の相対標準不確かさが 0 以上 1 未満の数ではありません。"),
            { s });
    case ReferenceProblem::NoBackground:
        // The text has no %s, so the list of parts is empty.
        return Filled(QT_TRANSLATE_NOOP("ReferenceIssue", "BGスペクトルがありません。"), {});
    case ReferenceProblem::NoActivities:
        return Filled(QT_TRANSLATE_NOOP("ReferenceIssue", "放射能が入力された核種がありません。"), {});
    case ReferenceProblem::GeometryWithControl:
        return Filled(QT_TRANSLATE_NOOP("ReferenceIssue", "GEOMETRY にタブか改行があります。"), {});
    case ReferenceProblem::CertificateDateForm:
        return Filled(
            QT_TRANSLATE_NOOP("ReferenceIssue", "校正日時「%s」が「YYYY-MM-DD HH:MM」の形ではありません。"),
            { s });
    case ReferenceProblem::NoMeasurementDate:
        return Filled(QT_TRANSLATE_NOOP("ReferenceIssue", "測定日時 (DATE) を読めません。"), {});
    case ReferenceProblem::CertifiedAfterMeasurement:
        return Filled(
            QT_TRANSLATE_NOOP("ReferenceIssue", "校正日時 %s が測定日時 (DATE) より後です。"), { s });
    case ReferenceProblem::DefinitionsDamaged:
        // The file name is plain ASCII, the same bytes in CP932, and needs no conversion.
        return Filled(
            QT_TRANSLATE_NOOP("ReferenceIssue", "%s の記述に間違いがあります。直すか取り除いてください。"),
            { kReferenceDefFileName });
    case ReferenceProblem::CannotCopy:
        // The parts go in by position, the folder first and the reason second, so a translation
        // has to keep that order.
        return Filled(QT_TRANSLATE_NOOP("ReferenceIssue", "%s にコピーできません (%s)。"),
            { s, LocaleTextToCP932(issue.reason) });
    case ReferenceProblem::CannotWrite:
        return Filled(
            QT_TRANSLATE_NOOP("ReferenceIssue", "%s を書き込めません。"), { kReferenceDefFileName });
    case ReferenceProblem::NotStored:
        return Filled(
            QT_TRANSLATE_NOOP("ReferenceIssue", "「%s」という参照スペクトルは登録されていません。"), { s });
    }
    return {};
}
