/*
 * Reads each kind of record of one problem block from the data file into ProblemState, checking
 * counts and values and echoing to the report. Each method opens its records with begin_record so
 * that messages name the record and row. The methods depend on earlier reads. read_geometry takes
 * its unit labels from the control record, read_restraints and read_stiffness_and_loads use NI and
 * H from the geometry, and load and spring rows echo EI values already set by the stiffness rows.
 */
#include "driver/block_reader.h"

#include <algorithm>
#include <string>

#include "model/run_stop.h"
#include "output/input_echo.h"
#include "solver/station_table_builder.h"
#include "text/free_format.h"
#include "text/unit_labels.h"

namespace keldor::engine {

namespace {

// Labels a repeated record for messages, for example "R4 (SPECIFIED DEFLECTIONS AND SLOPES) ROW
// 3".
std::string row_record(const char* record, int row) { return std::string(record) + " ROW " + std::to_string(row); }

}  // namespace

// Passes the count and its limit to check_storage, then returns it with negatives raised to 0, so
// a loop over it reads no rows.
int BlockReader::read_count(const char* item, int limit, const std::string& what) {
  const int count = reader_.read_int(item);
  check_storage(count, limit, what);
  return std::max(count, 0);
}

// The range is inclusive at both ends, and the message names both bounds; for example, station 25
// with NI 20 lies outside -2 to 22.
int BlockReader::read_station(const char* item, int lowest, int highest) {
  const int station = reader_.read_int(item);
  if (station < lowest || station > highest) {
    reader_.fail(item, "STATION " + std::to_string(station) + " LIES OUTSIDE THE STATION TABLES (" +
                           std::to_string(lowest) + " TO " + std::to_string(highest) + ")");
  }
  return station;
}

// Only 1 and 2 are accepted as continuation codes.
int BlockReader::read_kcont() {
  const int kcont = reader_.read_int("KCONT");
  if (kcont != 1 && kcont != 2) {
    reader_.fail("KCONT", "EXPECTED 1 (CONSTANT) OR 2 (CONTINUED), FOUND " + std::to_string(kcont));
  }
  return kcont;
}

void BlockReader::read_title() {
  std::string title = reader_.read_text_line("R1 (TITLE)");
  // The title is padded with spaces or cut to exactly kTitleLength characters.
  title.resize(kTitleLength, ' ');
  state_.TITLE = title;
  // The counter counts the titles read, and only the first block's title is kept as first_title.
  ++state_.problem_counter;
  if (state_.problem_counter == 1) state_.first_title = title;
}

void BlockReader::read_control() {
  reader_.begin_record("R2 (CONTROL)");
  ControlRecord& c = state_.control;
  c.IUNITS = reader_.read_int("IUNITS");
  c.NBC = reader_.read_int("NBC");
  c.NEIS = reader_.read_int("NEIS");
  c.NPYMOD = reader_.read_int("NPYMOD");
  c.KOUTPT = reader_.read_int("KOUTPT");
  c.KPYOP = reader_.read_int("KPYOP");
  c.NPYSET = reader_.read_int("NPYSET");
  c.NSTAGE = reader_.read_int("NSTAGE");
  c.NMEI = reader_.read_int("NMEI");
  // These counts cannot be negative; the run ends with the reason.
  if (c.NBC < 0) reader_.fail("NBC", "A NEGATIVE COUNT (" + std::to_string(c.NBC) + ") ENDS THE RUN");
  if (c.NEIS < 0) reader_.fail("NEIS", "A NEGATIVE COUNT (" + std::to_string(c.NEIS) + ") ENDS THE RUN");
  // A negative NPYSET is refused only when KPYOP is below 2; with KPYOP 2 it passes, and
  // build_curve_table later hands read_soil_data 0 in its place.
  if (c.NPYSET < 0 && c.KPYOP < 2) {
    reader_.fail("NPYSET", "A NEGATIVE COUNT (" + std::to_string(c.NPYSET) + ") ENDS THE RUN");
  }
}

void BlockReader::read_geometry() {
  reader_.begin_record("R3 (GEOMETRY)");
  Geometry& g = state_.geometry;
  g.NI = reader_.read_int("NI");
  g.H = reader_.read_real("H");
  g.YMAX = reader_.read_real("YMAX");
  g.TOL = reader_.read_real("TOL");
  g.HFREE = reader_.read_real("HFREE");
  // NI must lie in 1 to kMaxIncrements; the H test is written as !(H > 0) so a NaN increment is
  // refused too.
  if (g.NI < 1 || g.NI > kMaxIncrements) {
    reader_.fail("NI", "THE NUMBER OF INCREMENTS MUST LIE BETWEEN 1 AND " + std::to_string(kMaxIncrements) +
                           ", FOUND " + std::to_string(g.NI));
  }
  if (!(g.H > 0)) reader_.fail("H", "THE INCREMENT LENGTH MUST BE POSITIVE, FOUND " + format_free_real(g.H));
  // The geometry echo uses unit labels from the control record read just before.
  write_geometry(report_, g, UnitLabels(state_.control.label_code()));
}

void BlockReader::read_restraints() {
  const int count = state_.control.NBC;
  // The row count is NBC from the control record; this record has no count of its own.
  check_storage(count, kMaxRestraintRows, "SPECIFIED DEFLECTION AND SLOPE ROWS");
  StationTables& tables = state_.tables;
  // Codes and rows are reset for NI before any row is read, so a block never keeps an earlier
  // block's restraints.
  tables.clear_codes(state_.geometry.NI);
  tables.restraints.clear();
  write_restraints_heading(report_, count);
  for (int row = 1; row <= count; ++row) {
    reader_.begin_record(row_record("R4 (SPECIFIED DEFLECTIONS AND SLOPES)", row));
    RestraintRow r;
    // KASE outside 1 to 3 is clamped rather than refused; for example, 0 becomes 1 and 5 becomes
    // 3.
    r.KASE = std::clamp(reader_.read_int("KASE"), 1, 3);
    r.STA = reader_.read_int("STA");
    r.YSPEC = reader_.read_real("YSPEC");
    r.SSPEC = reader_.read_real("SSPEC");
    // The first row is compared with -1, so only a station below -1 stops it; later rows may
    // repeat the previous station but not go below it.
    const int previous = tables.restraints.empty() ? -1 : tables.restraints.back().STA;
    if (r.STA < previous) {
      throw stations_not_in_order_stop("SPECIFIED DEFLECTION ROW " + std::to_string(row) + " AT STATION " +
                                       std::to_string(r.STA));
    }
    write_restraint_row(report_, r);
    tables.restraints.push_back(r);
  }
  // Codes are applied only after every row has been checked and stored.
  apply_restraint_codes(tables, tables.restraints, state_.geometry.NI);
}

void BlockReader::read_stiffness_and_loads() {
  StationTables& t = state_.tables;
  const int NI = state_.geometry.NI;
  const double H = state_.geometry.H;
  const UnitLabels units(state_.control.label_code());
  t.clear_loads(NI);
  t.couples.clear();
  // The counts and anchor depths are reset before the early return, so with NEIS zero or less no
  // count or anchor from an earlier block remains.
  state_.NCONC = 0;
  state_.NSPR = 0;
  // Anchor depths come from this block's spring rows only.
  state_.XANCH1 = 0;
  state_.XANCH2 = 0;
  write_stiffness_heading(report_, state_.control.NEIS, units);
  // With NEIS zero or negative, the R6 and R7 records are not read for this block.
  if (state_.control.NEIS <= 0) return;

  // Rows may name stations -2 to NI+2; data below the tip is caught by
  // the check that follows the pressure table.
  const int lowest = -2;
  const int highest = NI + 2;
  // A last row with code 2 has no row to continue into, so its values are dropped with a warning.
  auto warn_unclosed = [&](const FromToDistributor& record, const char* what) {
    if (record.ends_with_unclosed_chain()) {
      report_.message(std::string("WARNING -- THE LAST ") + what +
                      " ROW IS CONTINUED (CODE 2) BUT NO ROW FOLLOWS: ITS VALUES ARE NOT USED");
    }
  };

  FromToDistributor stiffness({&t.EI});
  for (int row = 1; row <= state_.control.NEIS; ++row) {
    reader_.begin_record(row_record("R5 (WALL STIFFNESS)", row));
    StiffnessEchoRow echo;
    echo.ifrom = read_station("IFROM", lowest, highest);
    echo.ito = read_station("ITO", lowest, highest);
    echo.kcont = read_kcont();
    echo.EI = reader_.read_real("EI");
    // The echo gets what add_row returns together with the row as read.
    write_stiffness_row(report_, stiffness.add_row(echo.ifrom, echo.ito, echo.kcont, {echo.EI}), echo);
  }
  warn_unclosed(stiffness, "WALL STIFFNESS");

  reader_.begin_record("R6 (LOADS)");
  state_.NCONC = read_count("NCONC", kMaxCouples, "LOAD ROWS");
  FromToDistributor loads({&t.Q, &t.T, &t.P});
  for (int row = 1; row <= state_.NCONC; ++row) {
    reader_.begin_record(row_record("R6 (LOADS)", row));
    StiffnessEchoRow echo;
    echo.kcont = read_kcont();
    echo.ifrom = read_station("IFROM", lowest, highest);
    echo.ito = read_station("ITO", lowest, highest);
    echo.Q = reader_.read_real("Q");
    echo.T = reader_.read_real("T");
    echo.P = reader_.read_real("P");
    // A nonzero T is also kept as a couple at IFROM, divided by 2H; for example, T 10 with H 0.5
    // gives 10.
    if (echo.T != 0.0) t.couples.push_back({echo.ifrom, echo.T / (2 * H)});
    // The echo shows the EI that the stiffness rows already placed at IFROM.
    echo.EI = t.EI[echo.ifrom];
    // The axial load is stored with its sign reversed.
    write_stiffness_row(report_, loads.add_row(echo.ifrom, echo.ito, echo.kcont, {echo.Q, echo.T, -echo.P}), echo);
  }
  warn_unclosed(loads, "LOAD");

  reader_.begin_record("R7 (SPRINGS)");
  // NSPR is not checked against a storage limit; a negative count only reads no rows.
  state_.NSPR = std::max(reader_.read_int("NSPR"), 0);
  FromToDistributor springs({&t.S, &t.R});
  for (int row = 1; row <= state_.NSPR; ++row) {
    reader_.begin_record(row_record("R7 (SPRINGS)", row));
    StiffnessEchoRow echo;
    echo.ifrom = read_station("IFROM", lowest, highest);
    echo.ito = read_station("ITO", lowest, highest);
    echo.kcont = read_kcont();
    echo.S = reader_.read_real("S");
    echo.R = reader_.read_real("R");
    echo.EI = t.EI[echo.ifrom];
    // Only single-station spring rows set anchor depths: the first row sets XANCH1 and the last
    // sets XANCH2, each as station times H. For example, station 8 with H 0.5 gives 4, and with
    // one row both are set.
    if (echo.ifrom == echo.ito) {
      if (row == 1) state_.XANCH1 = echo.ifrom * H;
      if (row == state_.NSPR) state_.XANCH2 = echo.ifrom * H;
    }
    write_stiffness_row(report_, springs.add_row(echo.ifrom, echo.ito, echo.kcont, {echo.S, echo.R}), echo);
  }
  warn_unclosed(springs, "SPRING");
}

void BlockReader::read_py_modifications() {
  const int count = state_.control.NPYMOD;
  check_storage(count, kMaxPyModifications, "P-Y MODIFICATION ROWS");
  // Modification rows are stored as read, with no check on depth order.
  state_.py_modifications.clear();
  for (int row = 1; row <= count; ++row) {
    reader_.begin_record(row_record("R8 (P-Y MODIFICATION FACTORS)", row));
    PyModification m;
    m.PMDEPTH = reader_.read_real("PMDEPTH");
    m.PMFAC = reader_.read_real("PMFAC");
    m.YMFAC = reader_.read_real("YMFAC");
    state_.py_modifications.push_back(m);
  }
}

void BlockReader::read_user_pressure_table() {
  reader_.begin_record("R9 (EARTH PRESSURE TABLE)");
  const int count = read_count("NEP", kMaxPressurePoints, "EARTH PRESSURE POINTS");
  state_.pressure.clear();
  for (int row = 1; row <= count; ++row) {
    reader_.begin_record(row_record("R9 (EARTH PRESSURE TABLE)", row));
    PressurePoint p;
    p.EPDEPTH = reader_.read_real("EPDEPTH");
    p.EPTOTAL = reader_.read_real("EPTOTAL");
    // The active pressure starts equal to the total.
    p.EPACT = p.EPTOTAL;
    // Depths may repeat but must not decrease.
    if (!state_.pressure.empty() && p.EPDEPTH < state_.pressure.back().EPDEPTH) {
      reader_.fail("EPDEPTH", "DEPTHS MUST NOT DECREASE, FOUND " + format_free_real(p.EPDEPTH) +
                                  " AFTER " + format_free_real(state_.pressure.back().EPDEPTH));
    }
    state_.pressure.push_back(p);
  }
  // PAEXC is zeroed each time a user table is read.
  state_.PAEXC = 0;
}

void BlockReader::read_wall_and_soil() {
  reader_.begin_record("R10 (WALL)");
  WallRecord& w = state_.wall;
  w.HWALL = reader_.read_real("HWALL");
  w.WA = reader_.read_real("WA");
  w.WP = reader_.read_real("WP");
  w.DWB = reader_.read_real("DWB");
  w.DWE = reader_.read_real("DWE");
  w.AMOD = reader_.read_real("AMOD");
  w.N = reader_.read_int("N");
  w.BETA = reader_.read_real("BETA");

  reader_.begin_record("R11 (SURCHARGE)");
  SurchargeRecord& s = state_.surcharge;
  s.QU = reader_.read_real("QU");
  s.X = reader_.read_real("X");
  s.QP = reader_.read_real("QP");
  s.QL = reader_.read_real("QL");
  s.QS = reader_.read_real("QS");
  s.WS = reader_.read_real("WS");

  reader_.begin_record("R12 (SURCHARGE TABLE)");
  const int surcharges = read_count("NSUR", kMaxSurcharges, "SURCHARGE ROWS");
  state_.surcharges.clear();
  for (int row = 1; row <= surcharges; ++row) {
    reader_.begin_record(row_record("R12 (SURCHARGE TABLE)", row));
    SurchargeRow r;
    r.KSUR = reader_.read_int("KSUR");
    r.SURMAG = reader_.read_real("SURMAG");
    r.SURDIST = reader_.read_real("SURDIST");
    r.SURWID = reader_.read_real("SURWID");
    state_.surcharges.push_back(r);
  }

  reader_.begin_record("R13 (SOIL LAYERS)");
  const int layers = read_count("NLAYER", kMaxLayers, "SOIL LAYERS");
  state_.layers.clear();
  double previous_bottom = 0;
  for (int row = 1; row <= layers; ++row) {
    SoilLayer layer;
    reader_.begin_record(row_record("R13 (SOIL LAYERS)", row));
    layer.KSOIL = reader_.read_int("KSOIL");
    layer.ZBOT = reader_.read_real("ZBOT");
    // Thickness is the bottom depth minus the previous bottom, starting from 0; for example,
    // bottoms 3 and 7 give thicknesses 3 and 4.
    layer.THICK = layer.ZBOT - previous_bottom;
    previous_bottom = layer.ZBOT;
    reader_.begin_record(row_record("R13 (SOIL LAYERS, VALUES AT THE TOP)", row));
    // Each layer spans three records: type and bottom, then one value per VTOP slot, then one per
    // VBOT slot.
    for (std::size_t k = 0; k < layer.VTOP.size(); ++k) layer.VTOP[k] = reader_.read_real("VTOP");
    reader_.begin_record(row_record("R13 (SOIL LAYERS, VALUES AT THE BOTTOM)", row));
    for (std::size_t k = 0; k < layer.VBOT.size(); ++k) layer.VBOT[k] = reader_.read_real("VBOT");
    state_.layers.push_back(layer);
  }
}

void BlockReader::read_py_sets() {
  const int count = state_.control.NPYSET;
  check_storage(count, kMaxCurves, "P-Y CURVE SETS");
  state_.py_sets.clear();
  for (int set = 1; set <= count; ++set) {
    reader_.begin_record(row_record("R14 (P-Y CURVE SET)", set));
    PyCurveSet curve;
    curve.CSTA = reader_.read_int("CSTA");
    // The point count shares its record with CSTA, PMULT and YMULT, so it is checked only after
    // all four are read.
    const int points = reader_.read_int("NPT");
    curve.PMULT = reader_.read_real("PMULT");
    curve.YMULT = reader_.read_real("YMULT");
    check_storage(points, kMaxCurvePoints, "POINTS", "P-Y CURVE SET " + std::to_string(set) + " HAS ");
    for (int point = 1; point <= points; ++point) {
      reader_.begin_record("R14 (P-Y CURVE SET " + std::to_string(set) + ", POINT " + std::to_string(point) + ")");
      curve.Y.push_back(reader_.read_real("Y"));
      curve.P.push_back(reader_.read_real("P"));
    }
    state_.py_sets.push_back(std::move(curve));
  }
}

void BlockReader::read_moment_ei_curves() {
  const int count = state_.control.NMEI;
  check_storage(count, kMaxMomentEiCurves, "MOMENT-EI CURVES");
  state_.moment_ei_curves.clear();
  for (int index = 1; index <= count; ++index) {
    reader_.begin_record(row_record("R15 (MOMENT-EI CURVE)", index));
    MomentEiCurve curve;
    curve.MEIFROM = reader_.read_int("MEIFROM");
    curve.MEITO = reader_.read_int("MEITO");
    const int points = reader_.read_int("MEINPT");
    check_storage(points, kMaxMomentEiPoints, "POINTS", "MOMENT-EI CURVE " + std::to_string(index) + " HAS ");
    for (int point = 1; point <= points; ++point) {
      reader_.begin_record("R15 (MOMENT-EI CURVE " + std::to_string(index) + ", POINT " + std::to_string(point) +
                           ")");
      curve.MEIM.push_back(reader_.read_real("MEIM"));
      curve.MEIEI.push_back(reader_.read_real("MEIEI"));
    }
    state_.moment_ei_curves.push_back(std::move(curve));
  }
}

void BlockReader::read_continuation() {
  reader_.begin_record("R16 (CONTINUATION)");
  state_.KNEXT = reader_.read_int("KNEXT");
  // A KNEXT equal to NSTAGE is stored as 0.
  if (state_.KNEXT == state_.control.NSTAGE) state_.KNEXT = 0;
}

}  // namespace keldor::engine
