#pragma once
// The subcommands of quorin-booster: each one's request declaration (its options, usage and
// help), and its run, which takes the arguments after its name and returns the process
// exit code.
#include <QStringList>

#include "platform/request_declaration.h"

const platform::RequestDeclaration& ModelsCommandDeclaration();
int RunModelsCommand(const QStringList& args);
const platform::RequestDeclaration& PerfCommandDeclaration();
int RunPerfCommand(const QStringList& args);
const platform::RequestDeclaration& GraphCommandDeclaration();
int RunGraphCommand(const QStringList& args);
const platform::RequestDeclaration& DrawingCommandDeclaration();
int RunDrawingCommand(const QStringList& args);
const platform::RequestDeclaration& DatasheetCommandDeclaration();
int RunDatasheetCommand(const QStringList& args);
const platform::RequestDeclaration& SelectCommandDeclaration();
int RunSelectCommand(const QStringList& args);
const platform::RequestDeclaration& SelectBatchCommandDeclaration();
int RunSelectBatchCommand(const QStringList& args);  // select batch
const platform::RequestDeclaration& ChartCommandDeclaration();
int RunChartCommand(const QStringList& args);
const platform::RequestDeclaration& ServeCommandDeclaration();
int RunServeCommand(const QStringList& args);
