// Process entry: see vlr/entry.h.
int main(int argc, char** argv) { (void)argc; (void)argv; return 0; }
