// The report text as the writer made it over RapidJSON's pretty writer (two
// blanks of indent), kept as the reference that the report writer's own
// output must equal byte for byte (the writer tests and the load fuzzer).
//
//   EXPECT_EQ(tw::standin::write_report_text(session), reference_report_text(session));
#pragma once

#include <string>

#include "standin/session.h"

namespace tw::test {

std::string reference_report_text(const standin::Session& session);
// One object wrapped in braces, as write_object_text writes it.
std::string reference_object_text(const CvkObjectData& object);

}  // namespace tw::test
