// What translations/vellumir_en.ts holds: every text is translated, into
// English the program can carry (its texts are CP932 byte strings) and under
// a source text the program can find again from its CP932 literal; what
// the program builds from a translation keeps its shape: the same printf
// conversions and numbered parts, a file dialog's patterns, the newlines at
// either end of a piece of a message.
#include "platform/Text.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

std::vector<Message> ReadMessages(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({ context, {}, {} });
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

QString Where(const Message& message) { return message.context + QStringLiteral(": ") + message.source; }

bool SurvivesCP932(const QString& text) { return platform::FromCP932(platform::ToCP932(text)) == text; }

bool HasJapanese(const QString& text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

QStringList Conversions(const QString& text)
{
    static const QRegularExpression conversion(
        QStringLiteral("%[-+ #0]*(\\d+|\\*)?(\\.(\\d+|\\*))?(hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcsp%]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : conversion.globalMatch(text))
        found << match.captured();
    return found;
}

// The numbered parts ("%1", "%2", ...) a text is filled in at, in order of
// their numbers: a translation may move them, never lose or add one.
QStringList NumberedParts(const QString& text)
{
    static const QRegularExpression part(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : part.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// A file dialog's filter "description|patterns|...||": its patterns.
QStringList Patterns(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList patterns;
    for (int i = 1; i < parts.size(); i += 2)
        patterns << parts[i];
    return patterns;
}

int LeadingNewlines(const QString& text)
{
    int count = 0;
    while (count < text.size() && text[count] == QLatin1Char('\n'))
        ++count;
    return count;
}

int TrailingNewlines(const QString& text)
{
    int count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == QLatin1Char('\n'))
        ++count;
    return count;
}

class EnglishTranslationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(messages.empty()) << VELLUMIR_TS_FILE; }

    const std::vector<Message> messages = ReadMessages(QStringLiteral(VELLUMIR_TS_FILE));
};

TEST_F(EnglishTranslationTest, EveryTextIsTranslatedIntoEnglish)
{
    for (const Message& message : messages) {
        EXPECT_TRUE(message.finished && !message.translation.isEmpty()) << Where(message).toStdString();
        EXPECT_FALSE(HasJapanese(message.translation)) << Where(message).toStdString();
    }
}

// A source text that CP932 changes could never be looked up; a translation
// that it changes would lose characters on its way to the screen.
TEST_F(EnglishTranslationTest, SourcesAndTranslationsSurviveCP932)
{
    for (const Message& message : messages) {
        EXPECT_TRUE(SurvivesCP932(message.source)) << Where(message).toStdString();
        EXPECT_TRUE(SurvivesCP932(message.translation)) << Where(message).toStdString();
    }
}

TEST_F(EnglishTranslationTest, PiecesKeepTheirShape)
{
    for (const Message& message : messages) {
        const std::string where = Where(message).toStdString();
        EXPECT_EQ(Conversions(message.source), Conversions(message.translation)) << where;
        EXPECT_EQ(NumberedParts(message.source), NumberedParts(message.translation)) << where;
        EXPECT_EQ(LeadingNewlines(message.source), LeadingNewlines(message.translation)) << where;
        EXPECT_EQ(TrailingNewlines(message.source), TrailingNewlines(message.translation)) << where;
        if (message.source.endsWith(QLatin1String("||"))) {
            EXPECT_EQ(Patterns(message.source), Patterns(message.translation)) << where;
        }
    }
}

} // namespace
