// Returns 0 and touches no state, so calling it changes nothing.
int corvaneSshAnchor() { return 0; }
