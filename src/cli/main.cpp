#include <vexlo/vexlo.h>

int main(int argc, char** argv) { return vexlo::run_tool(argc, argv); }
