#include <cstdio>
int main() { std::puts("tallymora-score: not built yet"); return 0; }
