// Program entry. For now the program initialises and releases the engine.
#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("noctaro\n");
    return 0;
}
