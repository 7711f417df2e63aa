// Program entry (being built): see app/message_loop.
#include <cstdio>
int main() { std::fputs("ルミエッタ: the game shell is being built\n", stderr); return 1; }
