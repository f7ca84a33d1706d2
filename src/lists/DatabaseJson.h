// Every used record of a database, decoded, as JSON (snake_case keys, one array per table) or
// as plain text. The service and favorite-group objects are shared with the list export.
#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <string>

class m_DataBase;

std::string DumpJson(const m_DataBase& db);
std::string DumpText(const m_DataBase& db);

// One used service as the "services" array of DumpJson holds it.
QJsonObject ServiceJson(const m_DataBase& db, int slot);
// The "favorites" array of DumpJson: every group with its name and member slots; empty while the
// file keeps no favorite groups.
QJsonArray FavoritesJson(const m_DataBase& db);
