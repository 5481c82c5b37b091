// Returns 0 on every call and touches no state.
int corvaneCoreAnchor() { return 0; }
