/* A host program as an embedding developer writes it, in C: loads a report
 * into the stand-in, asks the library for one stage value, preprocesses one
 * block and writes the output report.
 *
 *   stage_value REPORT OBJECT PROFILE_SLOT STAGE BLOCK OUT
 *
 * Prints the stage value; exits 0 when every step worked. */
#include <stdio.h>

#include <tw_init/standin.h>
#include <tw_init/tw_init.h>

int main(int argc, char** argv) {
  if (argc != 7) {
    fprintf(stderr, "usage: %s REPORT OBJECT PROFILE_SLOT STAGE BLOCK OUT\n", argv[0]);
    return 2;
  }
  tw_standin_report* report = tw_standin_load(argv[1]);
  if (report == NULL) {
    fprintf(stderr, "%s\n", tw_standin_last_error());
    return 1;
  }
  CvkValueObject* object = tw_standin_object(report, argv[2]);
  printf("%.17g\n", tw_init_get_stage_value_new(object, argv[3], argv[4]));

  if (tw_standin_run(report, argv[5], 0, tw_init_main_init) < 0) {
    fprintf(stderr, "%s\n", tw_standin_last_error());
    tw_standin_close(report);
    return 1;
  }
  int saved = tw_standin_save(report, argv[6]);
  if (!saved) fprintf(stderr, "%s\n", tw_standin_last_error());
  tw_standin_close(report);
  return saved ? 0 : 1;
}
