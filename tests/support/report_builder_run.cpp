// Report::run, apart from the rest of the builder so that tests which never
// call the entry point link without it.
#include "tw_init/tw_init.h"
#include "tests/support/report_builder.h"
#include "standin/session.h"

namespace tw::test {

void Report::run(std::string_view block, int kind) {
  session().run(block, kind, &tw_init_main_init);
}

}  // namespace tw::test
