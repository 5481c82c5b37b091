// Returns a constant zero, takes no input and changes no state.
int corvaneStatusAnchor() { return 0; }
