#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::puts("usage: tandrel [--help]");
        return 0;
    }
    std::puts("usage: tandrel [--help]");
    return argc > 1 ? 2 : 0;
}
