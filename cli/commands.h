#pragma once
// The subcommands of quorin-booster: each one's request spec (its options, usage and
// help), and its run, which takes the arguments after its name and returns the process
// exit code.
#include <QStringList>

#include "platform/request_spec.h"

const platform::RequestSpec& ModelsCommandSpec();
int RunModelsCommand(const QStringList& args);
const platform::RequestSpec& PerfCommandSpec();
int RunPerfCommand(const QStringList& args);
const platform::RequestSpec& GraphCommandSpec();
int RunGraphCommand(const QStringList& args);
const platform::RequestSpec& DrawingCommandSpec();
int RunDrawingCommand(const QStringList& args);
const platform::RequestSpec& DatasheetCommandSpec();
int RunDatasheetCommand(const QStringList& args);
const platform::RequestSpec& SelectCommandSpec();
int RunSelectCommand(const QStringList& args);
const platform::RequestSpec& SelectBatchCommandSpec();
int RunSelectBatchCommand(const QStringList& args);  // select batch
const platform::RequestSpec& ChartCommandSpec();
int RunChartCommand(const QStringList& args);
const platform::RequestSpec& ServeCommandSpec();
int RunServeCommand(const QStringList& args);
