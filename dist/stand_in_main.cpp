// Stands in for a test program when the tests are not built (see the top CMakeLists.txt).
int main() { return 0; }
