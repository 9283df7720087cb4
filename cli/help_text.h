#pragma once
// A command's --help, made from its request declaration: the usage lines, what it does, its
// items, then an option a line ("  --model N  model number ..."), then its notes.
#include <QString>

#include "platform/request_declaration.h"

QString HelpText(const platform::RequestDeclaration& declaration);
// A paragraph broken at blanks into lines of at most `width` characters.
QString WrappedText(const QString& text, int width);

// The column the options' help begins at: the declaration's own, or two blanks after the longest term.
int OptionColumn(const platform::RequestDeclaration& declaration);
// A term and its text at `column`, the text's further lines indented to it; a term too
// long for the column is followed by `gap` blanks.
QString TermLines(const QString& term, const QString& text, int column, int gap);
