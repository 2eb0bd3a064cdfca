.PHONY: play test bench clean
LEVEL ?= 3

play:
	sh scripts/play.sh $(LEVEL)

test:
	sh scripts/test.sh

bench:
	sh scripts/bench.sh

clean:
	rm -rf build
