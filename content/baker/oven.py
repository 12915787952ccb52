"""Runs jobs in parallel, keeps their results in a cache, and brings the output folder up to date."""

import hashlib
import inspect
import os
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor, as_completed
from dataclasses import dataclass
from functools import cache, cached_property
from pathlib import Path
from typing import Callable

from .errors import SourceError

MANIFEST = ".baked"
UNUSED_RESULT_LIFETIME = 7 * 24 * 60 * 60
PROGRESS_LINES = 20


@dataclass(frozen=True)
class Job:
    """`recipe(*arguments, *files of each need)` returns the job's files as {name: bytes}.

    The result may depend on nothing else, as it is cached under a hash of those and of the recipe's module.
    `origin` is the (file, line) to blame when the recipe raises a `RecipeError`; moving a source redoes nothing.
    """

    name: str
    recipe: Callable
    arguments: tuple
    needs: tuple = ()
    origin: tuple = (__file__, 1)

    @cached_property
    def key(self):
        inputs = (_module_text(self.recipe), self.recipe.__name__, self.arguments, [need.key for need in self.needs])
        return hashlib.sha256(repr(inputs).encode()).hexdigest()


class RecipeError(Exception):
    """A recipe's complaint about its source, at the job's origin or at another line of that file."""

    def __init__(self, message, line=None):
        super().__init__(message, line)
        self.message = message
        self.line = line


def verbatim(name, data):
    """The job for a file whose bytes are already known."""
    return Job(name, _single_file, (name, data))


def bake(jobs, output, cache_folder, workers):
    """Makes `output` hold the files of `jobs`, and none that an earlier bake left. A failure leaves it untouched."""
    started = time.monotonic()
    cache_folder.mkdir(parents=True, exist_ok=True)
    pending = _uncached(jobs, cache_folder)
    _run_all(pending, cache_folder, workers)
    count = _install(jobs, cache_folder, output)
    _prune(cache_folder)
    print(f"Content: {count} files ready, {len(pending)} jobs run in {time.monotonic() - started:.1f} s")


def _single_file(name, data):
    return {name: data}


@cache
def _module_text(function):
    return Path(inspect.getfile(function)).read_text(encoding="utf-8")


def _uncached(jobs, cache_folder):
    """The jobs and needs that have to run, by key. The results of the others are marked as still in use."""
    pending = {}
    for job in jobs:
        pending |= _uncached(job.needs, cache_folder)
        try:
            os.utime(cache_folder / job.key)
        except FileNotFoundError:
            pending[job.key] = job
    return pending


def _run_all(pending, cache_folder, workers):
    waiting, done = dict(pending), 0
    pool = ProcessPoolExecutor(workers)
    try:
        while waiting:
            ready = [job for job in waiting.values() if not any(need.key in waiting for need in job.needs)]
            for finished in as_completed([pool.submit(_run, job, cache_folder) for job in ready]):
                key = finished.result()
                done += 1
                _show_progress(done, len(pending), waiting.pop(key).name)
    finally:
        pool.shutdown(cancel_futures=True)


def _show_progress(done, total, name):
    line = f"Baking [{done}/{total}] {name}"
    if sys.stdout.isatty():
        print(f"\r\033[K{line}", end="\n" if done == total else "", flush=True)
    elif done * PROGRESS_LINES // total != (done - 1) * PROGRESS_LINES // total:
        print(line, flush=True)


def _run(job, cache_folder):
    try:
        files = job.recipe(*job.arguments, *(_load(cache_folder / need.key) for need in job.needs))
    except RecipeError as error:
        path, line = job.origin
        raise SourceError(path, error.line or line, f"{job.name}: {error.message}") from None
    _store(files, cache_folder / job.key)
    return job.key


def _load(result):
    return {path.relative_to(result).as_posix(): path.read_bytes() for path in result.rglob("*") if path.is_file()}


def _store(files, result):
    """A result appears in one rename, so that another bake sees all of it or nothing."""
    with tempfile.TemporaryDirectory(dir=result.parent) as scratch:
        draft = Path(scratch, "draft")
        for name, data in files.items():
            _write(draft / name, data)
        try:
            draft.rename(result)
        except OSError:
            if not result.is_dir():  # Otherwise another bake was first, with the same files.
                raise


def _write(path, data):
    """Leaves an unchanged file alone, and never shows a running game half of a changed one."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


def _install(jobs, cache_folder, output):
    """Removes only what the manifest lists, so files that no bake wrote are safe."""
    files = {name: data for job in jobs for name, data in _load(cache_folder / job.key).items()}
    manifest = output / MANIFEST
    earlier = manifest.read_text(encoding="utf-8").splitlines() if manifest.exists() else []
    for name in set(earlier) - files.keys():
        (output / name).unlink(missing_ok=True)
    _write(manifest, "".join(f"{name}\n" for name in sorted(files)).encode())
    for name, data in files.items():
        _write(output / name, data)
    return len(files)


def _prune(cache_folder):
    for result in cache_folder.glob("[0-9a-f]" * 2 * hashlib.sha256().digest_size):
        try:
            if time.time() - result.stat().st_mtime > UNUSED_RESULT_LIFETIME:
                with tempfile.TemporaryDirectory(dir=cache_folder) as scratch:
                    result.rename(Path(scratch, "unused"))
        except FileNotFoundError:
            pass  # Another bake pruned it first.
