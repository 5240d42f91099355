// Which language the game speaks: the desktop's first language that the
// game has, Japanese for the rest, and --language above them both.
#include "ui/language.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>
#include <vector>

#include "ui/command_line.h"

namespace {

using language::Language;

// The tags are taken in order of preference and those of other languages are passed over: "fr",
// "fr-FR", "en" gives English, while "de", "ja", "en" stops at "ja". With no match, or no tags at
// all, the answer is Japanese.
TEST(LanguageChoice, TheDesktopsFirstLanguageThatTheGameHas) {
    const struct {
        // When set, this outweighs the tags: even "en", "en-US" gives Japanese.
        bool cLocale;
        // Only the language part of a tag counts, and it must match whole: "en_US" is English with
        // its underscore, but "english" is not taken for "en".
        std::vector<std::string> tags;
        Language expected;
    } cases[] = {
        {false, {"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
        {false, {"en-US", "en-Latn-US", "en"}, Language::English},
        {false, {"en-GB", "en-Latn-GB"}, Language::English},
        {false, {"fr-FR", "fr-Latn-FR", "fr"}, Language::Japanese},
        {false, {"fr", "fr-FR", "en", "en-US"}, Language::English},
        {false, {"de", "ja", "en"}, Language::Japanese},
        {false, {"en_US", "ja"}, Language::English},
        {false, {"english"}, Language::Japanese},
        {false, {}, Language::Japanese},
        {true, {"C"}, Language::Japanese},
        {true, {"en", "en-US"}, Language::Japanese},
    };
    for (const auto& c : cases) {
        // Joined only to label a failure, as the cases have no names of their own.
        std::string tags;
        for (const std::string& tag : c.tags) tags += tag + ' ';
        EXPECT_EQ(language::Choose(c.cLocale, c.tags), c.expected) << (c.cLocale ? "C locale, " : "") << tags;
    }
}

// The value may follow as its own argument or after '='. The last of several wins, so "ja" then
// "en" gives "en". An unknown value, one in capitals or a missing one is an error.
TEST(LanguageChoice, LanguageOptionNamesJapaneseOrEnglish) {
    const struct {
        // Laid out like argv, with the program's name first. There is no null pointer at the end,
        // so the parser gets the count from size().
        std::vector<const char*> args;
        cli::Action action;
        // Empty when the option is not given, which leaves the choice to the desktop.
        std::string language;
    } cases[] = {
        {{"divudovud"}, cli::Action::Play, ""},
        {{"divudovud", "--language", "en"}, cli::Action::Play, "en"},
        {{"divudovud", "--language=ja"}, cli::Action::Play, "ja"},
        {{"divudovud", "--language", "ja", "--language", "en"}, cli::Action::Play, "en"},
        {{"divudovud", "--language", "fr"}, cli::Action::Error, ""},
        {{"divudovud", "--language=EN"}, cli::Action::Error, ""},
        {{"divudovud", "--language"}, cli::Action::Error, ""},
        {{"divudovud", "--language", "en", "--help"}, cli::Action::Help, "en"},
    };
    for (const auto& c : cases) {
        const cli::CommandLine line = cli::ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(line.action, c.action) << c.args.back();
        // After an error the language is left unchecked, so the "" in those rows is only a filler.
        if (line.action != cli::Action::Error) {
            EXPECT_EQ(line.language, c.language) << c.args.back();
        }
    }
    EXPECT_NE(cli::HelpText(false).find("--language en"), std::string::npos);
    EXPECT_NE(cli::HelpText(true).find("--language ja"), std::string::npos);
}

// The program itself, started in a bare environment with these variables
// and options: its --help is in the language it would play in.
TEST(LanguageChoice, TheProgramFollowsItsEnvironmentAndOptions) {
    // Read from the test's own environment, so whoever runs the test must set it to the path of
    // the built game.
    const char* game = std::getenv("DIVUDOVUD");
    ASSERT_NE(game, nullptr) << "DIVUDOVUD names the game to start";
    const struct {
        // The rows pin which variable wins: LC_ALL over LANG, and LC_MESSAGES over LANG. LANGUAGE
        // is a colon-separated list that goes before them, so "fr:en" gives English on a French
        // desktop, but under LANG=C it is ignored and the game stays Japanese.
        std::vector<std::pair<const char*, const char*>> environment;
        // The --language option beats every variable: LANG=C with --language=en gives English.
        QStringList options;
        Language expected;
    } cases[] = {
        {{}, {}, Language::Japanese},
        {{{"LANG", "C"}}, {}, Language::Japanese},
        {{{"LANG", "POSIX"}}, {}, Language::Japanese},
        {{{"LANG", "C.UTF-8"}}, {}, Language::Japanese},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, {}, Language::Japanese},
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, {}, Language::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}}, {}, Language::Japanese},
        {{{"LANG", "en_US.UTF-8"}}, {}, Language::English},
        {{{"LANG", "en_GB.UTF-8"}}, {}, Language::English},
        {{{"LANG", "fr_FR.UTF-8"}}, {}, Language::Japanese},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:en"}}, {}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:ja:en"}}, {}, Language::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en"}}, {}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, {}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, {}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, {}, Language::Japanese},
        {{{"LANG", "en_US.UTF-8"}}, {"--language", "ja"}, Language::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}}, {"--language", "en"}, Language::English},
        {{{"LANG", "C"}}, {"--language=en"}, Language::English},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en"}}, {"--language", "ja"}, Language::Japanese},
    };
    for (const auto& c : cases) {
        // Filled only with the case's own variables, not from the system environment, so that the
        // language of the machine running the test does not decide the result.
        QProcessEnvironment environment;
        std::string named;
        for (const auto& [name, value] : c.environment) {
            environment.insert(name, value);
            named += std::string(name) + "=" + value + " ";
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        // The options are copied first because the case is const. With --help at the end the
        // program prints its text and exits, so no game has to be played or closed.
        program.start(QString::fromLocal8Bit(game), QStringList(c.options) << QStringLiteral("--help"));
        // False if the program could not be started or is still running after ten seconds. Being
        // an ASSERT, it ends the whole test, and the later cases are not tried.
        ASSERT_TRUE(program.waitForFinished(10000)) << named;
        // Decoded as UTF-8 so that the Japanese marker searched for below can match.
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        // The Japanese edition's help names the game and its Help menu in Japanese.
        const Language spoken = help.contains(QStringLiteral("ﾍﾙﾌﾟ")) ? Language::Japanese : Language::English;
        EXPECT_EQ(spoken, c.expected) << named << c.options.join(' ').toStdString();
    }
}

}  // namespace
