#pragma once
// The commands of quorin-booster in the order its --help lists them, each with its
// declaration, its run and the application it needs.
#include <QString>
#include <vector>

#include "platform/request_declaration.h"

// Commands that paint, measure text or print need Qt's GUI application for its fonts
// (never its widgets); the others start much faster on a plain core application.
enum class Needs { Core, Gui };

struct Command {
  const platform::RequestDeclaration& (*Declaration)();
  int (*Run)(const QStringList& args);
  Needs Application;
  QString Name() const { return Declaration().Command; }
};

const std::vector<Command>& Commands();
const Command* FindCommand(const QString& name);
// `quorin-booster --help`: the usage and a line per command.
QString ProgramHelp();
