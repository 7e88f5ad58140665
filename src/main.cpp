#include <cstdio>
int main() { std::puts("tallymora: not built yet"); return 0; }
