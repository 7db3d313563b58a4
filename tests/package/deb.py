"""Reading a Debian package as the tests compare it: an ar archive of named members."""


def members(package):
    """The members of a Debian package, by name, in their order."""
    with open(package, "rb") as file:
        data = file.read()
    assert data.startswith(b"!<arch>\n"), package
    found, offset = {}, 8
    while offset < len(data):
        header = data[offset:offset + 60]
        size = int(header[48:58])
        found[header[:16].decode().strip().rstrip("/")] = data[offset + 60:offset + 60 + size]
        offset += 60 + size + size % 2
    return found
