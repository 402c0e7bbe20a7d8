// The analysis's words as the dialog and the report get them: under an
// English locale every note's label, reason and sentence, every verdict and
// every refusal of a reference is English, with the refusal's subject in
// its place; under Japanese they read as written.
#include "LocaleLanguage.h"

#include "fit/AnalysisNotes.h"
#include "fit/FitAnalysis.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/ReferenceIssue.h"
#include "fit/ScreeningVerdict.h"
#include "fit/WindowScreening.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kNoteCodes[] = { kNoteNoBackground, kNoteNoWeight, kNoteNoReference, kNoteNoEfficiency,
    kNoteWindowChanged, kNoteNoDate, kNotePoorFit, kNoteGain, kNoteCesium134Interference,
    kNoteCesium137Interference, kNoteUnfamiliarVariant };

constexpr Verdict kVerdicts[] = { Verdict::NoBackground, Verdict::Unreliable, Verdict::Confirm,
    Verdict::Insufficient, Verdict::BelowScreening };

// Every problem, each with a subject no text of its own holds.
constexpr ReferenceProblem kProblems[] = { ReferenceProblem::NotAnActivityField,
    ReferenceProblem::UnknownNuclide, ReferenceProblem::NuclideTwice, ReferenceProblem::ActivityNotAboveZero,
    ReferenceProblem::UncertaintyOutsideRange, ReferenceProblem::NoBackground, ReferenceProblem::NoActivities,
    ReferenceProblem::GeometryWithControl, ReferenceProblem::CertificateDateForm,
    ReferenceProblem::NoMeasurementDate, ReferenceProblem::CertifiedAfterMeasurement,
    ReferenceProblem::DefinitionsDamaged, ReferenceProblem::CannotCopy, ReferenceProblem::CannotWrite,
    ReferenceProblem::NotStored };
constexpr char kSubject[] = "Xq-subject";

bool TakesSubject(ReferenceProblem problem)
{
    switch (problem) {
    case ReferenceProblem::NotAnActivityField:
    case ReferenceProblem::UnknownNuclide:
    case ReferenceProblem::NuclideTwice:
    case ReferenceProblem::ActivityNotAboveZero:
    case ReferenceProblem::UncertaintyOutsideRange:
    case ReferenceProblem::CertificateDateForm:
    case ReferenceProblem::CertifiedAfterMeasurement:
    case ReferenceProblem::CannotCopy:
    case ReferenceProblem::NotStored:
        return true;
    default:
        return false;
    }
}

QString Shown(const std::string& cp932) { return platform::FromCP932(cp932); }

TEST(EnglishAnalysisTextsTest, NotesAndVerdictsAreEnglish)
{
    const ScopedLocaleLanguage english("en_US.UTF-8");
    ASSERT_TRUE(english.Installed());
    for (const char* code : kNoteCodes) {
        for (const std::string& text : { NoteLabel(code), NoteReason(code), NoteSentence(code) }) {
            EXPECT_NE(code, text);
            EXPECT_FALSE(HasJapanese(Shown(text))) << code << ": " << Shown(text).toStdString();
        }
    }
    for (Verdict verdict : kVerdicts) {
        const QString text = Shown(VerdictText(verdict));
        EXPECT_FALSE(text.isEmpty()) << VerdictCode(verdict);
        EXPECT_FALSE(HasJapanese(text)) << VerdictCode(verdict) << ": " << text.toStdString();
    }
    // A code the table does not know stays a code.
    EXPECT_EQ("not_a_note", NoteSentence("not_a_note"));
}

TEST(EnglishAnalysisTextsTest, ReferenceRefusalsAreEnglishWithTheirSubject)
{
    const ScopedLocaleLanguage english("en_US.UTF-8");
    ASSERT_TRUE(english.Installed());
    for (ReferenceProblem problem : kProblems) {
        const QString text = Shown(WindowText({ problem, kSubject, "Permission denied" }));
        EXPECT_FALSE(text.isEmpty()) << static_cast<int>(problem);
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
        EXPECT_EQ(TakesSubject(problem), text.contains(QLatin1String(kSubject))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("%s"))) << text.toStdString();
    }
    EXPECT_EQ(QStringLiteral("The file cannot be copied into Xq-subject (Permission denied)."),
        Shown(WindowText({ ReferenceProblem::CannotCopy, kSubject, "Permission denied" })));
}

// Japanese is the language the texts are written in: the subject and the
// system's reason where the sentence has them.
TEST(EnglishAnalysisTextsTest, JapaneseReadsAsWritten)
{
    EXPECT_EQ("Xq-subject にコピーできません (Permission denied)。",
        WindowText({ ReferenceProblem::CannotCopy, kSubject, "Permission denied" }));
    EXPECT_EQ("「Xq-subject」という参照スペクトルは登録されていません。",
        WindowText({ ReferenceProblem::NotStored, kSubject, {} }));
    EXPECT_EQ("スクリーニングレベル未満", VerdictText(Verdict::BelowScreening));
    EXPECT_EQ("重量なし", NoteLabel(kNoteNoWeight));
}

} // namespace
