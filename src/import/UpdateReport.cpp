/*
 * Renders a Plan as the command line's text report and as JSON. RenderPlanText writes the source
 * and option lines, then one block per target from RenderTargetText with the heading from
 * TargetHeading. It then lists our satellites missing from the source and the source notes, and
 * ends with RenderTotalsText. RenderPlanJson carries the same data as nested objects, adding the
 * totals and nothingToDo. A plan that is not ok gives only its error in either form.
 */
#include "import/UpdateReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdio>

#include "db/M_transponder.h"

namespace tpupdate {

namespace {

// Qt reads the std::string as UTF-8, which is how names are kept in the plan.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// For example, Count(1, "service", "services") gives "1 service" and Count(0, ...) gives "0
// services".
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A name on one line of the report: control characters written as escapes.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass through unchanged, so UTF-8 multibyte characters stay intact. Only
    // C0 controls and DEL are escaped.
    if (u >= 0x20 && u != 0x7F) {
      out += c;
    } else {
      // The buffer holds "\xHH" plus its terminator. Newline and tab get their short escapes
      // instead, and a byte such as 0x01 becomes "\x01".
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", u);
      out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(esc);
    }
  }
  return out;
}

// A line of 0 or less means unknown and adds nothing. The leading spaces set the note off from the
// values.
std::string LineNote(int line) { return line > 0 ? "   (line " + std::to_string(line) + ")" : std::string(); }

// Whole megahertz are followed by the three-digit kHz remainder with trailing zeros stripped. For
// example, 2500 gives "2" plus ".500", which becomes "2.5 MHz"; 1250 gives "1.25 MHz"; 2000 gives
// "2 MHz". The loop always stops because a nonzero remainder has a nonzero digit.
std::string ToleranceText(int kHz) {
  std::string text = std::to_string(kHz / 1000);
  if (kHz % 1000 != 0) {
    char frac[8];
    std::snprintf(frac, sizeof frac, ".%03d", kHz % 1000);
    std::string f = frac;
    while (f.back() == '0') f.pop_back();
    text += f;
  }
  return text + " MHz";
}

// Each key names its unit, as TpValues stores them: kHz for terrestrial frequencies and MHz for
// satellite ones. Only the fields that apply to the kind are written.
QJsonObject ValuesJson(const TpValues& v, bool terrestrial) {
  QJsonObject o;
  if (terrestrial) {
    o["frequencyKHz"] = v.frequency;
    o["bandwidth"] = Q(M_transponder::BandwidthText(v.bandwidth));
    o["channel"] = v.channel;
  } else {
    o["frequencyMHz"] = v.frequency;
    o["symbolRate"] = v.symbolRate;
    o["polarity"] = Q(M_transponder::PolarityText(v.polarity));
    o["fec"] = Q(M_transponder::FecText(v.fec));
    o["modulation"] = Q(M_transponder::ModulationText(v.modulation));
  }
  return o;
}

QJsonArray Strings(const std::vector<std::string>& texts) {
  QJsonArray a;
  for (const std::string& t : texts) a.append(Q(t));
  return a;
}

}  // namespace

// The satellite form is frequency, polarity, symbol rate, FEC and modulation, separated by spaces.
// The terrestrial form is kHz, bandwidth and channel number.
std::string ValuesText(const TpValues& v, bool terrestrial) {
  if (terrestrial)
    return std::to_string(v.frequency) + " kHz " + M_transponder::BandwidthText(v.bandwidth) + " channel " +
           std::to_string(v.channel);
  return std::to_string(v.frequency) + " " + M_transponder::PolarityText(v.polarity) + " " +
         std::to_string(v.symbolRate) + " " + M_transponder::FecText(v.fec) + " " +
         M_transponder::ModulationText(v.modulation);
}

std::string TargetHeading(const TargetPlan& t) {
  std::string from = "from \"" + OneLine(t.sourceName) + "\" (line " + std::to_string(t.sourceLine) + ", " +
                     Count(t.sourceTransponders, "transponder", "transponders") + ")";
  if (t.terrestrial) return "Terrestrial list, " + from;
  // Slots are shown counted from 1. A slot below 0, such as a new satellite that got no free slot,
  // prints no number.
  const std::string number = t.slot >= 0 ? " " + std::to_string(t.slot + 1) : std::string();
  return std::string(t.newSatellite ? "New satellite" : "Satellite") + number + " \"" + OneLine(t.name) +
         "\" at " + PositionText(t.position) + ", " + from;
}

std::string RenderTargetText(const Plan& plan, const TargetPlan& t) {
  std::string out = TargetHeading(t) + "\n";
  // A new satellite that cannot be made has no transponder lists, so only the heading and the
  // reason are written.
  if (!t.satelliteSkipped.empty()) return out + "  not added: " + t.satelliteSkipped + "\n";
  if (!t.changed.empty()) {
    out += "  changed " + std::to_string(t.changed.size()) + ":\n";
    // "(to be #N)" appears only when removing gone transponders moves this one down. For example,
    // "#7 (to be #5)" means two gone transponders stood before it.
    for (const Change& c : t.changed)
      out += "    #" + std::to_string(c.number) +
             (c.numberAfter != c.number ? " (to be #" + std::to_string(c.numberAfter) + ")" : std::string()) +
             " " + ValuesText(c.before, t.terrestrial) + " -> " + ValuesText(c.after, t.terrestrial) +
             LineNote(c.line) + "\n";
  }
  if (t.unchanged > 0) out += "  unchanged " + std::to_string(t.unchanged) + "\n";
  // These are ours paired with a source transponder that is skipped. Each line carries the skip
  // reason and its source line.
  if (!t.kept.empty()) {
    out += "  kept " + std::to_string(t.kept.size()) +
           (t.kept.size() == 1 ? ", its source transponder skipped:\n"
                               : ", their source transponders skipped:\n");
    for (const Kept& k : t.kept)
      out += "    #" + std::to_string(k.number) + " " + ValuesText(k.values, t.terrestrial) + ": " +
             k.reason + LineNote(k.line) + "\n";
  }
  if (!t.added.empty()) {
    out += "  added " + std::to_string(t.added.size()) + ":\n";
    for (const Addition& a : t.added)
      out += "    #" + std::to_string(a.number) + " " + ValuesText(a.values, t.terrestrial) +
             LineNote(a.line) + "\n";
  }
  // The heading reflects plan.removeGone, so the same gone list reads as either removed with their
  // services or kept.
  if (!t.gone.empty()) {
    out += "  gone " + std::to_string(t.gone.size()) +
           (plan.removeGone ? ", removed with their services:\n" : ", kept:\n");
    for (const Gone& g : t.gone) {
      out += "    #" + std::to_string(g.number) + " " + ValuesText(g.values, t.terrestrial);
      if (!g.services.empty()) {
        out += ", " + Count(static_cast<int>(g.services.size()), "service", "services") + ": ";
        for (size_t i = 0; i < g.services.size(); ++i) out += (i ? ", " : "") + OneLine(g.services[i]);
      }
      out += "\n";
    }
  }
  if (!t.skipped.empty()) {
    out += "  skipped " + std::to_string(t.skipped.size()) + ":\n";
    // The transponder text is left out when the source entry could not be read.
    for (const Skip& s : t.skipped)
      out += "    line " + std::to_string(s.line) + ": " +
             (s.transponder.empty() ? "" : s.transponder + ": ") + s.reason + "\n";
  }
  // Shown when no list has anything, for example a source satellite with no transponders that we
  // also have none for.
  if (t.changed.empty() && t.unchanged == 0 && t.kept.empty() && t.added.empty() && t.gone.empty() &&
      t.skipped.empty())
    out += "  no transponders\n";
  return out;
}

std::string RenderPlanText(const Plan& plan) {
  // A failed plan prints only its error. Nothing else in it is set.
  if (!plan.ok) return plan.error + "\n";
  const bool ter = plan.kind == SourceKind::Terrestrial;
  std::string out = "Source: " + OneLine(plan.sourceName) + ", " +
                    Count(plan.sourceEntries, ter ? "region" : "satellite", ter ? "regions" : "satellites") +
                    ", " + Count(plan.sourceTransponders, "transponder", "transponders") + "\n";
  // Terrestrial pairing always uses kTerToleranceKHz, so that value is printed instead of
  // plan.toleranceKHz. The DVB-T2 choice is shown only for terrestrial plans.
  if (ter)
    out += "Options: within " + ToleranceText(kTerToleranceKHz) + ", DVB-T2 " +
           (plan.includeT2 ? "included" : "left out");
  else
    out += "Options: within " + ToleranceText(plan.toleranceKHz);
  out += std::string(", gone transponders ") + (plan.removeGone ? "removed" : "kept") + "\n";
  for (const TargetPlan& t : plan.targets) out += RenderTargetText(plan, t);
  if (!plan.notInSource.empty()) {
    out += "Not in the source, left as they are:\n";
    for (const SatelliteRef& s : plan.notInSource)
      out += "  Satellite " + std::to_string(s.slot + 1) + " \"" + OneLine(s.name) + "\" at " +
             PositionText(s.position) + "\n";
  }
  if (!plan.notes.empty()) {
    out += "Left out of the source:\n";
    for (const SourceNote& n : plan.notes)
      out += "  line " + std::to_string(n.line) + ": " + OneLine(n.text) + "\n";
  }
  return out + RenderTotalsText(plan);
}

// Can also be called alone for a short report. Kept is listed only when nonzero, and the "Nothing
// to do" line follows when NothingToDo holds.
std::string RenderTotalsText(const Plan& plan) {
  if (!plan.ok) return plan.error + "\n";
  const bool ter = plan.kind == SourceKind::Terrestrial;
  const PlanTotals t = plan.Totals();
  // The terrestrial update is counted as "list", since it has no satellites.
  std::string out = "Total: " + Count(t.targets, ter ? "list" : "satellite", ter ? "lists" : "satellites");
  if (t.newSatellites > 0) out += " (" + std::to_string(t.newSatellites) + " new)";
  if (t.satellitesNotAdded > 0) out += " (" + std::to_string(t.satellitesNotAdded) + " not added)";
  out += ", " + std::to_string(t.changed) + " changed, " + std::to_string(t.unchanged) + " unchanged, " +
         std::to_string(t.added) + " added, " + std::to_string(t.gone) + " gone (" +
         (plan.removeGone ? "removed" : "kept");
  if (t.goneServices > 0) out += ", " + Count(t.goneServices, "service", "services") + " on them";
  out += "), ";
  if (t.kept > 0) out += std::to_string(t.kept) + " kept (source skipped), ";
  out += std::to_string(t.skipped) + " skipped\n";
  if (plan.NothingToDo()) out += "Nothing to do: the channel list already matches the source.\n";
  return out;
}

std::string RenderPlanJson(const Plan& plan) {
  QJsonObject root;
  // Only an "error" key is written, so readers can test for it before anything else.
  if (!plan.ok) {
    root["error"] = Q(plan.error);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
  }
  const bool ter = plan.kind == SourceKind::Terrestrial;
  QJsonObject source;
  source["file"] = Q(plan.sourceName);
  source["kind"] = ter ? "terrestrial" : "satellites";
  // This key is "regions" or "satellites" to match the source kind.
  source[ter ? "regions" : "satellites"] = plan.sourceEntries;
  source["transponders"] = plan.sourceTransponders;
  root["source"] = source;
  QJsonObject options;
  // Same rule as the text report: terrestrial shows the fixed tolerance.
  options["toleranceKHz"] = ter ? kTerToleranceKHz : plan.toleranceKHz;
  options["removeGone"] = plan.removeGone;
  if (ter) options["includeT2"] = plan.includeT2;
  root["options"] = options;

  QJsonArray targets;
  for (const TargetPlan& t : plan.targets) {
    QJsonObject o;
    o["kind"] = t.terrestrial ? "terrestrial" : "satellite";
    if (!t.terrestrial) {
      o["slot"] = t.slot;
      // "slot" counts from 0 and "satellite" counts from 1 as in the text report. "satellite" is
      // -1 when there is no slot.
      o["satellite"] = t.slot >= 0 ? t.slot + 1 : -1;
      o["new"] = t.newSatellite;
      // The position is given both as display text and as tenths east, for readers that compare
      // numbers.
      o["position"] = Q(PositionText(t.position));
      o["positionTenthsEast"] = t.position;
    }
    o["name"] = Q(t.name);
    o["sourceName"] = Q(t.sourceName);
    o["sourceLine"] = t.sourceLine;
    o["sourceTransponders"] = t.sourceTransponders;
    if (!t.satelliteSkipped.empty()) o["notAdded"] = Q(t.satelliteSkipped);
    QJsonArray changed, added, gone, kept, skipped;
    for (const Change& c : t.changed) {
      QJsonObject e;
      e["slot"] = c.slot;
      e["number"] = c.number;
      e["numberAfter"] = c.numberAfter;
      e["line"] = c.line;
      e["old"] = ValuesJson(c.before, t.terrestrial);
      e["new"] = ValuesJson(c.after, t.terrestrial);
      changed.append(e);
    }
    for (const Addition& a : t.added) {
      QJsonObject e;
      e["number"] = a.number;
      e["line"] = a.line;
      e["values"] = ValuesJson(a.values, t.terrestrial);
      added.append(e);
    }
    for (const Gone& g : t.gone) {
      QJsonObject e;
      e["slot"] = g.slot;
      e["number"] = g.number;
      e["values"] = ValuesJson(g.values, t.terrestrial);
      // Repeats plan.removeGone on each entry, so one entry read on its own says its fate.
      e["removed"] = plan.removeGone;
      e["services"] = Strings(g.services);
      gone.append(e);
    }
    for (const Kept& k : t.kept) {
      QJsonObject e;
      e["slot"] = k.slot;
      e["number"] = k.number;
      e["line"] = k.line;
      e["values"] = ValuesJson(k.values, t.terrestrial);
      e["reason"] = Q(k.reason);
      kept.append(e);
    }
    for (const Skip& s : t.skipped) {
      QJsonObject e;
      e["line"] = s.line;
      e["transponder"] = Q(s.transponder);
      e["reason"] = Q(s.reason);
      skipped.append(e);
    }
    o["changed"] = changed;
    o["unchanged"] = t.unchanged;
    o["added"] = added;
    o["gone"] = gone;
    o["kept"] = kept;
    o["skipped"] = skipped;
    targets.append(o);
  }
  root["targets"] = targets;

  QJsonArray notInSource;
  for (const SatelliteRef& s : plan.notInSource) {
    QJsonObject e;
    e["slot"] = s.slot;
    e["satellite"] = s.slot + 1;
    e["position"] = Q(PositionText(s.position));
    e["name"] = Q(s.name);
    notInSource.append(e);
  }
  root["notInSource"] = notInSource;
  QJsonArray notes;
  for (const SourceNote& n : plan.notes) {
    QJsonObject e;
    e["line"] = n.line;
    e["text"] = Q(n.text);
    notes.append(e);
  }
  root["notes"] = notes;
  // Totals are computed from the targets, the same values RenderTotalsText prints.
  const PlanTotals t = plan.Totals();
  QJsonObject totals;
  totals["targets"] = t.targets;
  totals["newSatellites"] = t.newSatellites;
  totals["satellitesNotAdded"] = t.satellitesNotAdded;
  totals["changed"] = t.changed;
  totals["unchanged"] = t.unchanged;
  totals["added"] = t.added;
  totals["gone"] = t.gone;
  totals["goneServices"] = t.goneServices;
  totals["kept"] = t.kept;
  totals["skipped"] = t.skipped;
  root["totals"] = totals;
  root["nothingToDo"] = plan.NothingToDo();
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace tpupdate
