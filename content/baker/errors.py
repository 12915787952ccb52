"""The error that a broken content source raises."""


class SourceError(Exception):
    """A fault in a source file, shown to its author as "file:line: message"."""

    def __init__(self, path, line, message):
        super().__init__(path, line, message)
        self.path = path
        self.line = line
        self.message = message

    def __str__(self):
        return f"{self.path}:{self.line}: {self.message}"
