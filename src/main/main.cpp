// The program reads no argument and no input, prints nothing and exits 0.
int main() {}
