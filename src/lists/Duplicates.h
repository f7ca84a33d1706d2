// Finds services that a list holds more than once: the same service twice (the same transponder
// and service ID, or a transponder of the same frequency, polarisation and symbol rate on the
// same satellite and the same service ID), and, as a second kind, services of the same name on
// one satellite (or among the terrestrial services).
#pragma once
#include <string>
#include <vector>

#include "lists/DeleteServices.h"
#include "lists/ServiceFacts.h"

class m_DataBase;

namespace lists {

enum class DuplicateKind { SameService, SameName };

struct DuplicateGroup {
  DuplicateKind kind = DuplicateKind::SameService;
  std::vector<ServiceFacts> services;  // two or more, in service order
};

struct DuplicateReport {
  std::vector<DuplicateGroup> groups;  // the same-service groups first, each kind in service order
  int Count(DuplicateKind kind) const;
};

// A group of the same name is left out when all its services are already one same-service group.
DuplicateReport FindDuplicates(const m_DataBase& db);

// The services a deletion removes by default: all but the first (in service order) of each group
// of the same service, and with `sameNames` of each group of the same name too.
std::vector<int> DefaultDuplicateDeletions(const DuplicateReport& report, bool sameNames);

// Deletes the chosen services through the database's deletion (a dialog lets the user choose).
DeleteResult DeleteDuplicateServices(m_DataBase& db, const std::vector<int>& services);

std::string DuplicateReportText(const DuplicateReport& report);

}  // namespace lists
