#include "print.h"
#include "vexlo.h"

int main(int argc, char** argv) {
    return vexlo::finish_output(vexlo::run_vexlo(argc, argv));
}
