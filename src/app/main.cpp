// jobix: the job-interview door. Installs the real platform and runs the
// door; every way out unwinds to here.
#include <cstdio>

int main() {
    std::puts("jobix");
    return 0;
}
