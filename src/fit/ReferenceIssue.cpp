#include "fit/ReferenceIssue.h"

#include "app/BatchMessages.h"
#include "app/LocaleText.h"
#include "fit/ReferenceDefFile.h"
#include "measurement/TextEncoding.h"

std::string CommandLineText(const ReferenceIssue& issue)
{
    const std::string& s = issue.subject;
    using M = BatchMessage;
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
        return BatchText(M::DamagedFixFirst, { kReferenceDefFileName });
    case ReferenceProblem::CannotCopy:
        return BatchText(M::CannotCopyInto, { s, LocaleTextToUtf8(issue.reason) });
    case ReferenceProblem::CannotWrite:
        return BatchText(M::CannotWrite, { kReferenceDefFileName });
    case ReferenceProblem::NotStored:
        return BatchText(M::NoSuchReference, { s });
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
