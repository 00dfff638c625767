# Per-band figures of a `levelgen --measure` table: mean and range of moves, random-play win rate.
import sys, statistics as st
rows = [l.rstrip('\n').split('\t') for l in open(sys.argv[1]) if not l.startswith('#')]
main = {int(r[1]): r for r in rows if r[0] == 'main'}
special = [r for r in rows if r[0] == 'special']
def line(name, rs):
    mv = [int(r[5]) for r in rs]; wr = [float(r[7]) for r in rs]
    unproven = sum(r[6] != 'yes' for r in rs)
    print(f"{name:10s} moves mean {st.mean(mv):5.1f} range {min(mv):3d}-{max(mv):3d}  win rate {st.mean(wr):.2f}  unproven {unproven}")
for a, b in [(1, 10), (11, 50), (51, 200), (201, 500), (501, 1000)]:
    line(f"{a}-{b}", [main[i] for i in range(a, b + 1) if i in main])
line("specials", special)
sig = {}
for r in rows:
    sig.setdefault(r[10], []).append(r[0] + r[1])
print("boards shared:", sum(len(v) for v in sig.values() if len(v) > 1))
