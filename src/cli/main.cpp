#include "vexlo.h"

int main(int argc, char** argv) { return vexlo::run_vexlo(argc, argv); }
