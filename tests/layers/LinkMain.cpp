// Linked with the whole of one layer's library and only the layers below
// it: a call from that layer to a higher one leaves a symbol undefined and
// fails the link.
int main() { return 0; }
