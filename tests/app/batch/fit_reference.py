#!/usr/bin/env python3
"""The lab's fits against an independent reference: SciPy's bounded least squares from many
starts, fitted to the very curve the batch tool writes, with the same model, the same bounds
and the same held baseline. The batch tool's R^2 must come within 0.001 of the reference's
best, for every example's area-summation curve (each model, each form) and every protocol of
the default neuron that has a fit.

Usage: fit_reference.py TESSALY_BATCH
"""

import os
import subprocess
import sys
import tempfile

import numpy as np
from scipy.optimize import least_squares, nnls
from scipy.special import erf, erfc

EXAMPLES = ["default", "area-summation", "dark-spot", "grating-horizontal", "grating-vertical",
            "large-field", "off-centre", "on-transient", "small-field", "surround-spot"]


# The unit-gain terms, as the models define them (what a stimulus at x collects).
def disc(r, s, complement):
    u = (r / s) ** 2
    return s * s * (np.exp(-u) if complement else -np.expm1(-u))


def slit(r, s, complement):
    e = erfc(2 * r / s) if complement else erf(2 * r / s)
    return s * np.sqrt(np.pi) / 2 * e


def slit_squared(r, s, complement):
    e = s * (erfc(2 * r / s) if complement else erf(2 * r / s))
    return e * e


def spatial(d, w, _):
    return np.exp(-d * d / (2 * w * w))


def frequency(f, r, _):
    return np.exp(-(np.pi * r * f) ** 2)


def curve(shape, complement, ratio, p, x):
    r0, kc, sc, ks, ss = p
    if ratio:
        return r0 + kc * shape(x, sc, complement) / (1 + ks * shape(x, ss, complement))
    return r0 + kc * shape(x, sc, complement) - ks * shape(x, ss, complement)


def reference_r_squared(x, y, shape, complement, ratio, sign, baseline, low, high, starts=6):
    """The best R^2 over many starts of SciPy's trust-region reflective least squares, on
    v = (R0, |centre gain|, centre size, |surround gain|, u) with the surround size
    centre + (high - centre) u, u in [0, 1]: the same feasible set as the lab's."""
    rng = np.random.default_rng(12345)
    span = float(np.ptp(y)) or 1.0
    held = baseline is not None

    def natural(v):
        r0 = baseline if held else v[0]
        a, sc, b, u = v[-4:]
        return (r0, sign * a, sc, (b if ratio else sign * b), sc + (high - sc) * u)

    def residuals(v):
        return curve(shape, complement, ratio, natural(v), x) - y

    # Starts: a log grid of sizes, each with its best gains of the right sign by SciPy's
    # non-negative least squares (for the ratio, over a few divisive gains too); the best
    # dozen, and random starts beside them.
    candidates = []
    for sc in np.geomspace(low * 1.01, high * 0.99, 16):
        for factor in (1.01, 1.05, 1.2, 1.5, 2.0, 3.0, 5.0, 8.0):
            ss = min(sc * factor, high * 0.999)
            u = (ss - sc) / (high - sc)
            c = sign * shape(x, sc, complement)
            target = y - (baseline if held else 0.0)
            for ks in ((np.array([0.1, 1.0, 10.0]) / max(float(np.max(shape(x, ss, complement))), 1e-300))
                       if ratio else [None]):
                if ratio:
                    columns = [c / (1 + ks * shape(x, ss, complement))]
                else:
                    columns = [c, -sign * shape(x, ss, complement)]
                design = np.column_stack(columns if held else [np.ones_like(x)] + columns)
                if not held:
                    # A free baseline may take either sign: split it into two non-negative parts.
                    design = np.column_stack([design, -np.ones_like(x)])
                coefficients, residual = nnls(design, target, maxiter=2000)
                if held:
                    gains = coefficients
                    r0 = []
                else:
                    gains = coefficients[1:-1]
                    r0 = [coefficients[0] - coefficients[-1]]
                v = r0 + [gains[0], sc, ks if ratio else gains[1], u]
                candidates.append((residual, v))
    candidates.sort(key=lambda item: item[0])
    initial = [v for _, v in candidates[:8]]
    for _ in range(starts):
        sc = float(np.exp(rng.uniform(np.log(low), np.log(high))))
        centre_gain = span / max(float(np.max(np.abs(shape(x, sc, complement)))), 1e-300)
        v = [centre_gain * float(np.exp(rng.uniform(-3, 3))), sc,
             (float(np.exp(rng.uniform(-6, 2))) / max(float(np.max(shape(x, high, complement))), 1e-300)
              if ratio else centre_gain * float(np.exp(rng.uniform(-4, 1)))),
             float(rng.uniform(0.01, 0.99))]
        initial.append(([float(np.median(y))] if not held else []) + v)
    lower = [0.0, low, 0.0, 0.0]
    upper = [np.inf, high, np.inf, 1.0]
    if not held:
        lower, upper = [-np.inf] + lower, [np.inf] + upper
    best = np.inf
    for v in initial:
        v = np.clip(np.array(v, dtype=float), np.array(lower) + 1e-12, np.array(upper) - 1e-12)
        try:
            fit = least_squares(residuals, v, bounds=(lower, upper), method="trf", x_scale="jac",
                                ftol=1e-12, xtol=1e-12, gtol=1e-12, max_nfev=800)
        except ValueError:
            continue
        sse = float(np.sum(fit.fun ** 2))
        if np.isfinite(sse):
            best = min(best, sse)
    return 1.0 - best / float(np.sum((y - np.mean(y)) ** 2))


def batch_fit(program, folder, example, protocol, model, form):
    csv = os.path.join(folder, "curve.csv")
    arguments = [program, "--example", example, "--protocol", protocol, "--fit", model,
                 "--experiment", csv]
    if form:
        arguments += ["--fit-form", form]
    printed = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout
    values = {}
    for line in printed.splitlines():
        key, _, value = line.partition(": ")
        values[key] = value
    with open(csv) as table:
        rows = [line.strip().split(",") for line in table.read().strip().splitlines()[1:]]
    x = np.array([float(row[0]) for row in rows])
    y = np.array([float(row[1]) for row in rows])
    return values, x, y


def inverted(example):
    """Whether the example's own stimulus is inverted, read from its parameter file."""
    path = os.path.join(os.path.dirname(__file__), "..", "..", "..", "src", "persistence", "examples",
                        example + ".txt")
    with open(path) as parameters:
        return "InvertedStimulus=1" in parameters.read().split()


def main():
    program = sys.argv[1]
    cases = []
    for example in EXAMPLES:
        for model in ("dog", "rog"):
            for form in ("disc", "slit"):
                cases.append((example, "area-summation", model, form))
    for model in ("dog", "rog"):
        for form in ("disc", "slit"):
            cases.append(("default", "annulus", model, form))
    cases += [("default", "position", "dog", None), ("default", "spatial-frequency", "dog", None)]

    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for example, protocol, model, form in cases:
            values, x, y = batch_fit(program, folder, example, protocol, model, form)
            name = f"{example} {protocol} {model} {form or ''}".strip()
            if "r_squared" not in values:
                # Only a curve with no shape may go unfitted.
                print(f"{name:48s} no fit: {values.get('fit_failed')}")
                if "flat" not in values.get("fit_failed", ""):
                    failures.append(f"{name}: no fit ran: {values.get('fit_failed')}")
                continue
            ratio = model == "rog"
            # An inverted spot is lit outside its radius: an annulus's terms.
            complement = protocol == "annulus" or (protocol == "area-summation" and inverted(example))
            if protocol == "position":
                shape, fx, scale, reach = spatial, x, float(np.max(np.abs(x))), 4.0
            elif protocol == "spatial-frequency":
                fx = 1.0 / (2.0 * x)  # stripe width -> cycles per pixel (a period of two stripes)
                shape, scale, reach = frequency, 64.0 / (np.pi * float(np.max(fx))), 8.0
            else:
                fx = x
                shape = disc if form == "disc" else (slit_squared if ratio else slit)
                scale, reach = (2.0 if form == "slit" else 1.0) * float(np.max(np.abs(x))), 4.0
            # The held baseline and the centre's sign, as the fit reports them.
            baseline = float(values["baseline_held"]) if "baseline_held" in values else None
            signs = (float(values["centre_sign"]),)
            reference = max(reference_r_squared(fx, y, shape, complement, ratio, s, baseline,
                                                scale / 256.0, reach * scale) for s in signs)
            ours = float(values["r_squared"])
            verdict = "ok" if ours >= reference - 0.001 else "WORSE"
            print(f"{name:48s} ours {ours:.6f} reference {reference:.6f} {verdict}"
                  + (f" (fit_failed: {values['fit_failed']})" if "fit_failed" in values else ""))
            if verdict != "ok":
                failures.append(f"{name}: R^2 {ours} below the reference's {reference}")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
