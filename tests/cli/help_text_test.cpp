// Each command's --help made from its declaration, and the declarations themselves: what the help,
// the manual page, the completion and the web's parameters are all made from.
#include "cli/help_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "cli/command_table.h"

namespace {

using platform::OptionKind;

// The declaration holds one case of each layout: a usage of two lines, items and helps that run
// on, a term longer than the help column, an option told in the items, one for the web alone and a
// switch without a value.
TEST(HelpText, IsLaidOutFromTheDeclaration) {
  const platform::RequestDeclaration declaration{
      .Command = "demo",
      .Usage = {"demo --model N [--long-option-name VALUE]", "          (--out FILE | --texts)"},
      .Intro = "Does a demonstration.",
      .Items = {{"demo one", "--model N\nand more"}, {"demo three", "--texts"}},
      .Lead = "Options:",
      .Options = {{.Name = "model", .Kind = OptionKind::Model, .Value = "N", .Help = "the model\nits second line"},
                  {.Name = "long-option-name", .Kind = OptionKind::Text, .Value = "VALUE", .Help = "too long"},
                  {.Name = "entry", .Kind = OptionKind::Entry, .Value = "P", .Help = "in the items", .OwnLine = false},
                  {.Name = "duty", .Kind = OptionKind::Json, .Help = "the web's", .Fronts = platform::kWeb},
                  {.Name = "texts", .Kind = OptionKind::Switch, .Help = "the texts"}},
      .Notes = "That is all.",
      .Column = 14,
  };
  // Column 14 counts from the line's start: two blanks and "--model N" make 11 characters, so
  // three blanks follow. "--long-option-name VALUE" runs past it and gets two blanks instead.
  // "entry" has no line because OwnLine is false, "duty" none because its front is the web. Item
  // texts line up one blank after the longest term, "demo three".
  EXPECT_EQ(HelpText(declaration),
            "usage: quorin-booster demo --model N [--long-option-name VALUE]\n"
            "                 (--out FILE | --texts)\n"
            "Does a demonstration.\n"
            "  demo one   --model N\n"
            "             and more\n"
            "  demo three --texts\n"
            "Options:\n"
            "  --model N   the model\n"
            "              its second line\n"
            "  --long-option-name VALUE  too long\n"
            "  --texts     the texts\n"
            "That is all.");
  // Without a column of its own the help begins two blanks after the longest option.
  platform::RequestDeclaration plain = declaration;
  plain.Column = 0;
  // The long option has to go, or it would be the longest. What is left is "--model N" with 9
  // characters: two blanks before it and two after give 13.
  plain.Options.erase(plain.Options.begin() + 1);
  EXPECT_EQ(OptionColumn(plain), 13);
  // "one two" is 7 characters and a third word would make 13, so the line breaks; "three four"
  // would be 10, one over the width of 9.
  EXPECT_EQ(WrappedText("one two three four", 9), "one two\nthree\nfour");
}

// Every declaration a command reads its options from: the commands and the commands under them.
std::vector<const platform::RequestDeclaration*> EveryDeclaration() {
  // The pointers are borrowed and are read after this returns, so the declarations must outlive
  // the call. Subcommands are followed one level down.
  std::vector<const platform::RequestDeclaration*> declarations;
  for (const Command& command : Commands()) {
    declarations.push_back(&command.Declaration());
    for (const platform::RequestDeclaration* sub : command.Declaration().Subcommands) declarations.push_back(sub);
  }
  return declarations;
}

TEST(CommandDeclarations, DeclareEachOptionOnceWithItsHelp) {
  for (const platform::RequestDeclaration* declaration : EveryDeclaration()) {
    SCOPED_TRACE(declaration->Command.toStdString());
    EXPECT_FALSE(declaration->Summary.isEmpty());
    // A new set for each declaration: two commands may share an option name, one command may not
    // declare it twice.
    QSet<QString> names;
    for (const platform::OptionDeclaration& option : declaration->Options) {
      SCOPED_TRACE(option.Name.toStdString());
      EXPECT_FALSE(names.contains(option.Name));
      names.insert(option.Name);
      // The same characters as the usage scan in the next test captures, so a declared name is
      // found there whole.
      EXPECT_TRUE(option.Name.contains(QRegularExpression("^[a-z][a-z0-9-]*$")));
      EXPECT_FALSE(option.Help.isEmpty());
      // An option takes a value exactly when it declares a placeholder for it. Json is the
      // exception: it takes a value and may go without a placeholder, as "duty" does above.
      EXPECT_EQ(option.TakesValue(), !option.Value.isEmpty() || option.Kind == OptionKind::Json);
      for (const QString& type : option.Types) EXPECT_TRUE(declaration->Types.contains(type)) << type.toStdString();
    }
  }
}

// The help names every option the command line takes, each on a line of its own or in
// its type's line, and its usage names no option the command does not take.
TEST(CommandDeclarations, TheHelpNamesEveryOptionAndTheUsageNoOther) {
  for (const platform::RequestDeclaration* declaration : EveryDeclaration()) {
    SCOPED_TRACE(declaration->Command.toStdString());
    const QString help = HelpText(*declaration);
    // Options for the web alone are left out here, since the help does not print them.
    for (const platform::OptionDeclaration* option : declaration->OptionsOf(platform::kCommandLine)) {
      SCOPED_TRACE(option->Name.toStdString());
      if (option->OwnLine) {
        // The term must start a line after two blanks and be followed by two more, so a longer
        // term that begins alike does not count. It is escaped because a placeholder may hold
        // characters the pattern would read as its own.
        EXPECT_TRUE(help.contains(QRegularExpression("\\n  " + QRegularExpression::escape(option->Term()) + "  ")));
        continue;
      }
      for (const QString& type : option->Types) {
        // A type's item is the one whose term ends in a blank and the type, as "demo one" does for
        // "one". The blank keeps a type from matching the tail of a longer word.
        const auto item = std::find_if(declaration->Items.begin(), declaration->Items.end(),
                                       [&](const platform::HelpItem& i) { return i.Term.endsWith(" " + type); });
        // This must stop the test, as the next line reads through the iterator.
        ASSERT_NE(item, declaration->Items.end()) << type.toStdString();
        EXPECT_TRUE(item->Text.contains(option->Term())) << type.toStdString();
      }
    }
    // A command's usage may also show the options of the commands under it, so both are gathered
    // before the usage lines are read.
    QSet<QString> taken;
    for (const platform::OptionDeclaration* o : declaration->OptionsOf(platform::kCommandLine)) taken.insert(o->Name);
    for (const platform::RequestDeclaration* sub : declaration->Subcommands)
      for (const platform::OptionDeclaration* o : sub->OptionsOf(platform::kCommandLine)) taken.insert(o->Name);
    const QRegularExpression named("--([a-z][a-z0-9-]*)");
    for (const QString& line : declaration->UsageLines())
      for (const QRegularExpressionMatch& m : named.globalMatch(line))
        EXPECT_TRUE(taken.contains(m.captured(1))) << line.toStdString();
  }
}

}  // namespace
