// Returns a constant zero, without including or calling anything from Qt.
int servoloom_uses_qt() { return 0; }
