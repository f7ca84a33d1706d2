// The consistency check behind the verify command, one checker per table: counts, the service
// order, references between tables, favorite membership and the per-transponder service limit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class m_DataBase;

// One finding of the consistency check.
struct DbFinding {
  enum Severity { WARNING, ERROR } severity;
  std::string text;
};

using DbFindings = std::vector<DbFinding>;

// Every finding of every table, in the order the verify command prints them.
DbFindings CheckDatabaseConsistency(const m_DataBase& db);

namespace dbcheck {

// How often the used services refer to each transponder, provider and CA system.
struct ServiceUses {
  std::vector<int> transponders;
  std::vector<int> terTransponders;
  std::vector<int> providers;
  std::vector<int> casSystems;
};

class TableCheck {
 protected:
  TableCheck(const m_DataBase& db, DbFindings& out) : m_db(db), m_out(out) {}
  void Error(const std::string& text) { m_out.push_back({DbFinding::ERROR, text}); }
  void Warning(const std::string& text) { m_out.push_back({DbFinding::WARNING, text}); }

  const m_DataBase& m_db;
  DbFindings& m_out;
};

// The service table: header counts, the service order and each service's references.
class ServiceCheck : TableCheck {
 public:
  ServiceCheck(const m_DataBase& db, DbFindings& out) : TableCheck(db, out) {}
  void Counts();
  void Order();
  // Reports references to free records and returns what the services use.
  ServiceUses References();

 private:
  void TransponderReference(int service, ServiceUses& uses);
  void ProviderReference(int service, ServiceUses& uses);
  void CasReferences(int service, const std::vector<int>& casOfVendor, ServiceUses& uses) const;
};

// The satellite transponder table: header counts and numbering; the services each one carries.
class TransponderCheck : TableCheck {
 public:
  TransponderCheck(const m_DataBase& db, DbFindings& out) : TableCheck(db, out) {}
  void Table();
  void Load(const std::vector<int>& services);

 private:
  // numbered[n]: the satellite has a transponder numbered n (n below 512).
  void Satellite(int sat, int used, const uint8_t* numbered);
};

// The terrestrial transponder table: unique numbers and the header count; the services each carries.
class TerTransponderCheck : TableCheck {
 public:
  TerTransponderCheck(const m_DataBase& db, DbFindings& out) : TableCheck(db, out) {}
  void Table();
  void Load(const std::vector<int>& services);
};

// Provider use counts against the services that refer to each provider.
class ProviderCheck : TableCheck {
 public:
  ProviderCheck(const m_DataBase& db, DbFindings& out) : TableCheck(db, out) {}
  void UseCounts(const std::vector<int>& uses);
};

// CA-system use counts against the services that list each CA system.
class CasCheck : TableCheck {
 public:
  CasCheck(const m_DataBase& db, DbFindings& out) : TableCheck(db, out) {}
  void UseCounts(const std::vector<int>& uses);
};

// Favorite groups: each list against the services' masks.
class FavoriteCheck : TableCheck {
 public:
  FavoriteCheck(const m_DataBase& db, DbFindings& out) : TableCheck(db, out) {}
  void Groups();

 private:
  int Entries(int group) const;
  void Listings(int group, std::vector<int>& listedBy);
  void Masks(int group, const std::vector<uint32_t>& listedIn, const std::vector<int>& disagreeing);
};

// The service-linked entries of the system settings.
class SystemCheck : TableCheck {
 public:
  SystemCheck(const m_DataBase& db, DbFindings& out) : TableCheck(db, out) {}
  void ServiceEntries();
};

}  // namespace dbcheck
