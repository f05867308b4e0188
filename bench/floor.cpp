// The floor: a program that prints one line and exits, built with the same compiler and link
// flags as vexlo. Whatever vexlo costs beyond this is its own work.
#include <cstdio>

int main() { return std::fputs("0x86\n", stdout) < 0; }
