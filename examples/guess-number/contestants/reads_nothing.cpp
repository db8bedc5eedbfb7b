// Gone at once, with 0, before the interactor's first line.
int main() { return 0; }
