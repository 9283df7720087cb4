#pragma once
// The subcommands of quorin-booster; each takes the arguments after its name
// and returns the process exit code.
#include <QStringList>

int RunModelsCommand(const QStringList& args);
int RunPerfCommand(const QStringList& args);
int RunGraphCommand(const QStringList& args);
int RunDrawingCommand(const QStringList& args);
int RunDatasheetCommand(const QStringList& args);
int RunSelectCommand(const QStringList& args);
int RunSelectBatchCommand(const QStringList& args);  // select batch
int RunChartCommand(const QStringList& args);
