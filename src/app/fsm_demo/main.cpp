#include "tools/demos/state_machine/state_machine_demo.h"

int main(int argc, char** argv) {
    tarn::SequentialFSM::Demo::Demo::Main({argv + 1, argv + argc});
}
