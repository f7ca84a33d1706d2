// The SatcoDX import and the optimiser as window commands (SB_SatCoDXClick, SB_OptimizeClick):
// the options, the file choice, the busy notice and what the window shows afterwards.
#pragma once
#include <QCoreApplication>

#include "doc/DocumentCommands.h"
#include "doc/DocumentHost.h"
#include "import/SatcoDxImport.h"

class ChannelTools : public ChannelToolCommands {
  Q_DECLARE_TR_FUNCTIONS(ChannelTools)

 public:
  explicit ChannelTools(DocumentHost& host) : m_host(host) {}

  // Imports a SatcoDX file into the open database.
  void ImportSatcoDx() override;
  // The options dialog, then, on OK, the optimiser on the selected satellite.
  void Optimize() override;

 private:
  DocumentHost& m_host;
  satcodx::ImportState m_satcoDx;  // carried from one import to the next
};
