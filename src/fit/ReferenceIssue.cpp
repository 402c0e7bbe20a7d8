#include "fit/ReferenceIssue.h"

#include "app/LocaleText.h"
#include "fit/ReferenceDefFile.h"
#include "measurement/TextEncoding.h"

std::string EnglishText(const ReferenceIssue& issue)
{
    const std::string& s = issue.subject;
    switch (issue.problem) {
    case ReferenceProblem::None:
        return {};
    case ReferenceProblem::NotAnActivityField:
        return "\"" + s + "\" is not NUCLIDE=ACTIVITY_BQ:RELATIVE_U";
    case ReferenceProblem::UnknownNuclide:
        return "unknown nuclide \"" + s + "\" (known: 131I, 134Cs, 137Cs, 40K, 226Ra, 232Th)";
    case ReferenceProblem::NuclideTwice:
        return s + " is named twice";
    case ReferenceProblem::ActivityNotAboveZero:
        return "the activity of " + s + " must be a number above 0";
    case ReferenceProblem::UncertaintyOutsideRange:
        return "the relative uncertainty of " + s + " must lie in [0, 1)";
    case ReferenceProblem::NoBackground:
        return "the file has no background spectrum";
    case ReferenceProblem::NoActivities:
        return "no activities given";
    case ReferenceProblem::GeometryWithControl:
        return "the file's GEOMETRY holds a tab or a line end";
    case ReferenceProblem::CertificateDateForm:
        return "the certificate date must be \"YYYY-MM-DD HH:MM\", not \"" + s + "\"";
    case ReferenceProblem::NoMeasurementDate:
        return "the file has no readable DATE";
    case ReferenceProblem::CertifiedAfterMeasurement:
        return "the certificate date " + s + " lies after the file's DATE";
    case ReferenceProblem::DefinitionsDamaged:
        return std::string(kReferenceDefFileName) + " is damaged; fix or remove it first";
    case ReferenceProblem::CannotCopy:
        return "cannot copy the file into " + s + ": " + issue.reason;
    case ReferenceProblem::CannotWrite:
        return std::string("cannot write ") + kReferenceDefFileName;
    case ReferenceProblem::NotStored:
        return "no reference is stored as \"" + s + "\"";
    }
    return {};
}

std::string JapaneseText(const ReferenceIssue& issue)
{
    const std::string s = Utf8ToCP932(issue.subject);
    switch (issue.problem) {
    case ReferenceProblem::None:
        return {};
    case ReferenceProblem::NotAnActivityField:
        return "「" + s + "」が「核種=放射能:相対標準不確かさ」の形ではありません。";
    case ReferenceProblem::UnknownNuclide:
        return "核種「" + s + "」は扱えません (131I, 134Cs, 137Cs, 40K, 226Ra, 232Th のみ)。";
    case ReferenceProblem::NuclideTwice:
        return s + " が二度あります。";
    case ReferenceProblem::ActivityNotAboveZero:
        return s + " の放射能が 0 より大きい数ではありません。";
    case ReferenceProblem::UncertaintyOutsideRange:
        return s + " の相対標準不確かさが 0 以上 1 未満の数ではありません。";
    case ReferenceProblem::NoBackground:
        return "BGスペクトルがありません。";
    case ReferenceProblem::NoActivities:
        return "放射能が入力された核種がありません。";
    case ReferenceProblem::GeometryWithControl:
        return "GEOMETRY にタブか改行があります。";
    case ReferenceProblem::CertificateDateForm:
        return "校正日時「" + s + "」が「YYYY-MM-DD HH:MM」の形ではありません。";
    case ReferenceProblem::NoMeasurementDate:
        return "測定日時 (DATE) を読めません。";
    case ReferenceProblem::CertifiedAfterMeasurement:
        return "校正日時 " + s + " が測定日時 (DATE) より後です。";
    case ReferenceProblem::DefinitionsDamaged:
        return std::string(kReferenceDefFileName) + " の記述に間違いがあります。直すか取り除いてください。";
    case ReferenceProblem::CannotCopy:
        return s + " にコピーできません (" + LocaleTextToCP932(issue.reason) + ")。";
    case ReferenceProblem::CannotWrite:
        return std::string(kReferenceDefFileName) + " を書き込めません。";
    case ReferenceProblem::NotStored:
        return "「" + s + "」という参照スペクトルは登録されていません。";
    }
    return {};
}
