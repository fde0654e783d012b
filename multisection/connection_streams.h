// Connection streams of a multi-section column: the block's feed and product
// streams that its inlet and outlet tables assign to one section, and the
// streams between sections, made from a section item's connection-stream
// tables.
//
// The inlet (outlet) tables are named by the block's "INLET COLUMN NAMES",
// "INLET STAGE NO." and "INLET STREAM TYPE" ("OUTLET ..."): their slots are
// stream names, their values the section, stage and type of each stream.
// A section item's eight "CON. STREAM ..." slots name tables whose rows, by
// position, describe one connection stream each; the block's "CON. STREAM
// UNITS" names the object holding their units.
//
// A connection stream is the simulator-case stream "<item>-<kind>" (its name
// is not cut to the 40 characters of port streams), with the display name
// "<block display name> - <section> - <kind>". A name held by another object
// gets " - 1" appended until it is free; a connection stream of an earlier
// run (same name and display name) is replaced, so a rerun keeps the names
// and makes no second set. Failures return 0 and report nothing; rows made
// before a failure stay made and listed.
//
//   CStrList streams, stages;
//   collect_section_inlets(block, "MAIN COLUMN", streams, stages);
//   create_connection_streams("KEROSENE", item, block, "STRIPPER FEED", streams, stages);
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// Adds to `streams` every "MATERIAL" stream of the block's inlet (outlet)
// table whose section is `section` (ignoring case) and that `streams` does
// not name yet, and its stage text to `stages`. 1 on success.
int collect_section_inlets(const CvkValueObject& block, std::string_view section,
                           CStrList& streams, CStrList& stages);
int collect_section_outlets(const CvkValueObject& block, std::string_view section,
                            CStrList& streams, CStrList& stages);

struct ConnectionUnits {
  std::string mass_flow;
  std::string mole_flow;
  std::string pressure;
  std::string temperature;
  std::string volumetric_flow;
};
// 1 when all five units were read from the block's "CON. STREAM UNITS" object.
int read_connection_units(const CvkValueObject& block, ConnectionUnits& units);

struct ConnectionTables {
  std::string volumetric_flow;
  std::string mass_flow;
  std::string mole_flow;
  std::string vapour_fraction;
  std::string pressure;
  std::string temperature;
  std::string stage;
  std::string type;
};
// 1 when all eight table names were read from the item.
int read_connection_tables(const CvkValueObject& item, ConnectionTables& tables);

// Makes one stream per row of the item's tables whose type is `kind` (exact
// text) and appends its name and connection stage to the lists. 1 when at
// least one row had the kind and every stream could be made, else 0.
int create_connection_streams(std::string_view section, const CvkValueObject& item,
                              const CvkValueObject& block, std::string_view kind,
                              CStrList& streams, CStrList& stages);

}  // namespace tw
