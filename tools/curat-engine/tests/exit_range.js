// A status that does not fit in a byte must not wrap round to success.
// expect exit 255
host.exit(256);
